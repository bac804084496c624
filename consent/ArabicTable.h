#pragma once
// Arabic letters and their isolated presentation forms, from which the other forms are offsets.

#include <vector>

namespace Vantor {

struct ArabicMapping {
    int from = 0;  // The letter
    int to = 0;    // Its isolated presentation form
};

class ArabicTable {
public:
    static ArabicTable& ArabicMapper();   // Created on first use

    char16_t Convert(char16_t c) const;   // The isolated form of the first mapping of c, else c
    const std::vector<ArabicMapping>& MapList() const { return mapList; }

private:
    ArabicTable();
    std::vector<ArabicMapping> mapList;
};

} // namespace Vantor
