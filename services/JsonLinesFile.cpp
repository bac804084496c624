/*
 * Keeps each record in memory and, given a path, also appends it to the file as one line. One
 * mutex covers both steps, so lines from several threads don't mix.
 */
#include "services/JsonLinesFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Keldrin {

void JsonLinesFile::Append(const Engine::Json& record) {
    std::lock_guard lock(_mutex);
    _records.push_back(record);
    if (_path.empty()) {
        return;
    }
    std::string line = record.dump() + "\n";
    // Opened and closed for each record, so a run that ends abruptly keeps its earlier lines.
    std::FILE* file = std::fopen(_path.c_str(), "ab");
    bool written = file && std::fwrite(line.data(), 1, line.size(), file) == line.size();
    int error = errno;
    if (file && std::fclose(file) != 0) {
        written = false;
        error = errno;
    }
    if (!written && !_writeFailed) {
        _writeFailed = true;
        Engine::Log::Warning("[JsonLinesFile] Couldn't write " + _path + ": " + std::strerror(error));
    }
}

std::vector<Engine::Json> JsonLinesFile::Records() const {
    std::lock_guard lock(_mutex);
    return _records;
}

} // namespace Keldrin
