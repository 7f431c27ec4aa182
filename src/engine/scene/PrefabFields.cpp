/*
 * Turns a load position into the reader's error location, and checks a layer given as an index or
 * a name before storing it.
 */
#include "engine/scene/PrefabFields.h"

#include <fmt/format.h>

namespace dw {

ContentPlace FieldPlace(const LoadContext& context) {
    return ContentPlace{context.file, "", context.pointer, KeyPathStyle::kPointer,
                        context.Suffix()};
}

bool ReadLayer(ContentReader& reader, std::string_view key, int& out, const LayerLookup& layers) {
    const content::Json* v = reader.Take(key);
    if (!v) return true;
    if (v->is_number_integer()) {
        // Checked before narrowing to int: 4294967301 would otherwise shrink to 5. The signed
        // branch is for negative values such as -1.
        if (v->is_number_unsigned() ? v->get<std::uint64_t>() > 31
                                    : v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > 31)
            return reader.Fail(key, fmt::format("layer index {} is not in 0..31", v->dump()));
        out = v->get<int>();
        return true;
    }
    if (!v->is_string())
        return reader.Fail(key, fmt::format("expected a layer name or index, got {}", v->dump()));
    const std::string& name = v->get_ref<const std::string&>();
    // Without a lookup function, a layer name counts as unknown.
    std::optional<int> index = layers ? layers(name) : std::nullopt;
    if (!index || *index < 0 || *index > 31)
        return reader.Fail(key, fmt::format("unknown layer '{}'", name));
    out = *index;
    return true;
}

}  // namespace dw
