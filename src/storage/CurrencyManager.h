#pragma once
// The player's coin and hint counters, kept in the engine's preference store, with change events.
#include "core/ClassSingleton.h"
#include "engine/core/Event.h"

namespace jigsaw {

class CurrencyManager : public Core::ClassSingleton<CurrencyManager> {
public:
    /// Receives a counter's new value.
    using CountChangeHandler = engine::Event<int>;

    /// Raised after Coins is written, with the value stored.
    CountChangeHandler EvtMoneyChange;
    /// Raised after HintCount is written, with the value stored.
    CountChangeHandler EvtHintsChange;

    /// The stored coins, 100 when never stored (the default is not written back).
    int Coins() const;
    /// The stored hints, 3 when never stored.
    int HintCount() const;

    /// Adds `val` (which may be negative) without any limit.
    void AddCoins(int val);
    void AddHint(int val);
    /// Takes `val` away unless that would leave less than zero; false (and nothing written, no
    /// event) when refused.
    bool ReduceCoins(int val);
    bool ReduceHint(int val);

private:
    friend class Core::ClassSingleton<CurrencyManager>;
    CurrencyManager() = default;

    void SetCoins(int value);
    void SetHintCount(int value);
};

}  // namespace jigsaw
