#pragma once

namespace Velmora {

struct Field;

/// The fields of a record, in the order they are read and written. A record declares `static FieldTable Fields();`
/// and defines it in its source file with FIELD_TABLE (Record.h), so that its header stays cheap to include.
struct FieldTable {
    const Field* first = nullptr;
    const Field* last = nullptr;

    const Field* begin() const { return first; }
    const Field* end() const { return last; }
};

} // namespace Velmora
