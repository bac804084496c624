#pragma once
// A tower generated headless from the resources: for every floor after the hall its recipe, size,
// order length and the positions of its order flags. Floors are of random types; every block lands
// as soon as it is handed out. Draws come from the engine generator, so a seed repeats the report.

#include <ostream>

namespace Keldrin {

class FloorsReport {
public:
    // Reads the resources, builds count floors after the hall and writes the report.
    static void Write(std::ostream& out, int count);
};

} // namespace Keldrin
