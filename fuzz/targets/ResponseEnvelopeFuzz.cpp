// A server response as the API layer unwraps it: any bytes, scrambled or not, read as a success,
// a server error with a code of 1 or more, or a malformed answer, and never fail otherwise; the
// scrambling of 7-bit text always undoes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "net/ResponseCodec.h"
#include "net/ResponseEnvelope.h"

namespace {

void CheckEnvelope(const std::string& text) {
    const jigsaw::ResponseEnvelope envelope = jigsaw::ResponseEnvelope::Read(text);
    using Kind = jigsaw::ResponseEnvelope::Kind;
    if (envelope.kind == Kind::ServerError) fuzz::Check(envelope.code >= 1, "a server error has a code of 1 or more");
    if (envelope.kind == Kind::Success) fuzz::Check(envelope.code < 1, "a success has no error code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::Text(data, size));
    CheckEnvelope(text);
    CheckEnvelope(jigsaw::ResponseCodec::eud(text));

    std::string sevenBit = text;
    for (char& c : sevenBit) c = static_cast<char>(c & 0x7F);
    fuzz::Check(jigsaw::ResponseCodec::eud(jigsaw::ResponseCodec::eudd(sevenBit)) == sevenBit,
                "unscrambling undoes scrambling");
    return 0;
}
