#pragma once
// An append-only file of JSON records, one a line; what desktop stand-ins of outside services
// write so a run can be inspected afterwards. Without a path the records are only kept in memory.

#include "engine/Resources.h"

#include <mutex>
#include <string>
#include <vector>

namespace Keldrin {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path = {}) : _path(std::move(path)) {}

    void Append(const Engine::Json& record);                 // Writes one line; a failed write is logged once
    std::vector<Engine::Json> Records() const;               // Every record appended in this run
    const std::string& Path() const { return _path; }

private:
    mutable std::mutex _mutex;
    std::string _path;
    std::vector<Engine::Json> _records;
    bool _writeFailed = false;
};

} // namespace Keldrin
