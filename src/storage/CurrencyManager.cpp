/*
 * Keeps two counters in CGamePrefs and announces each write through an event. Adding and reducing
 * both read the stored count, compute the new one and hand it to a private setter, which writes
 * and then raises the event.
 */
#include "storage/CurrencyManager.h"

#include <cstdint>

#include "storage/CGamePrefs.h"

namespace jigsaw {
namespace {

constexpr const char* kCoinsKey = "Coins";
constexpr const char* kHintsKey = "Hints_Count";
// Applied on each read while the key is absent, so a first AddCoins(50) stores 150.
constexpr int kDefaultCoins = 100;
constexpr int kDefaultHints = 3;

// Counter arithmetic wraps at 32 bits as the stored integer does, rather than being undefined.
int Plus(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

int CurrencyManager::Coins() const {
    return CGamePrefs::GetInt(kCoinsKey, kDefaultCoins);
}
int CurrencyManager::HintCount() const {
    return CGamePrefs::GetInt(kHintsKey, kDefaultHints);
}

void CurrencyManager::SetCoins(int value) {
    // Written before the event, so a handler that calls Coins() already reads the new value.
    CGamePrefs::SetInt(kCoinsKey, value);
    EvtMoneyChange.Invoke(value);
}

void CurrencyManager::SetHintCount(int value) {
    CGamePrefs::SetInt(kHintsKey, value);
    EvtHintsChange.Invoke(value);
}

void CurrencyManager::AddCoins(int val) {
    SetCoins(Plus(Coins(), val));
}
void CurrencyManager::AddHint(int val) {
    SetHintCount(Plus(HintCount(), val));
}

bool CurrencyManager::ReduceCoins(int val) {
    // Subtracted in 64 bits so the sign test sees the true difference: 100 coins less 101 gives -1
    // and is refused, less 100 gives 0 and is allowed.
    const std::int64_t left = std::int64_t{Coins()} - val;
    if (left < 0) return false;
    SetCoins(static_cast<int>(left));
    return true;
}

bool CurrencyManager::ReduceHint(int val) {
    const std::int64_t left = std::int64_t{HintCount()} - val;
    if (left < 0) return false;
    SetHintCount(static_cast<int>(left));
    return true;
}

}  // namespace jigsaw
