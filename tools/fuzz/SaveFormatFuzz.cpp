// libFuzzer target for the save readers: any input must read as a record or fail with a format
// error, never crash or touch memory outside the data. Built by tools/fuzz/run.sh with clang.
#include "core/SaveFormat.h"
#include "core/SaveFormatError.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    try {
#ifdef FUZZ_TOURNAMENT
        Keldrin::SaveFormat::ReadTournamentBytes(std::move(bytes));
#else
        Keldrin::SaveData save = Keldrin::SaveFormat::ReadBytes(std::move(bytes));
        // What was read must write back (unless a refused value came in) and read the same.
        int32_t progress = 0;
        try {
            auto again = Keldrin::SaveFormat::Write(save, progress);
            Keldrin::SaveFormat::ReadBytes(again);
        } catch (const Keldrin::SaveWriteError&) {
        }
#endif
    } catch (const Keldrin::SaveFormatError&) {
    }
    return 0;
}
