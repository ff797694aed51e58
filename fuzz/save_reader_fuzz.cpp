// Any bytes as a save-game file: refused with a reason, or read into a game that writes back to
// a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    torvel::GameState loaded;
    std::string why;
    if (!torvel::readSave(bytes, loaded, why)) {
        if (why.empty()) std::abort();  // every refusal says why
        return 0;
    }
    std::string written, again;
    if (!torvel::writeSave(loaded, written, why)) std::abort();
    torvel::GameState reread;
    if (!torvel::readSave(written, reread, why)) std::abort();
    if (!torvel::writeSave(reread, again, why) || again != written) std::abort();
    if (loaded.health.level < -5 || loaded.health.level > 5) std::abort();
    return 0;
}
