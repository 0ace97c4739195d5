/*
 * Keeps descriptions of types and enums that data can refer to by name or by C++ type, and answers
 * lookups on them. Registration goes through Put and PutEnum, which reject a name or type that is
 * already paired differently. Base types are stored as names and resolved on each walk, so a
 * derived type may be registered before its base. Field lookups go through Table, which flattens a
 * chain of bases into one cached list and rebuilds it once generation_ has moved on. Hooks, menu
 * entries and name lists are kept beside this, in registration order and without duplicates.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char matter: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Returns a view into the caller's characters, so it is valid only as long as they are. Text of
// nothing but spaces comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Accepts an optional sign followed by decimal digits and nothing else; empty text, a lone sign or
// a stray character gives no value. For "-42" the loop builds 4, then 42, and the sign is applied
// at the end.
std::optional<int64_t> ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        // Checked before the multiplication so that it cannot overflow. The bound leaves room for
        // a 9 whatever digit follows, so the largest magnitude accepted is 9223372036854775799,
        // slightly below the int64_t maximum.
        if (value > (std::numeric_limits<int64_t>::max() - 9) / 10) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace

// Returns what the field's reader returns, or false after an exception. Nothing is rolled back:
// whatever the reader changed before throwing stays changed.
bool ApplyField(const FieldInfo& field, void* object, const Json& value, ReadContext& context) {
    try {
        return field.read(object, value, context);
    } catch (const std::exception& e) {
        context.Error("setting '" + field.name + "' failed: " + e.what());
    } catch (...) {
        context.Error("setting '" + field.name + "' failed");
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Enums

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    // Names are tried before numbers, and the first match in registration order wins. An empty
    // part is no number either, so it yields no value unless an enum value has an empty name.
    auto single = [this](std::string_view part) -> std::optional<int64_t> {
        part = Trim(part);
        for (const auto& v : values)
            if (EqualsIgnoringCase(v.name, part)) return v.value;
        return ParseInteger(part);
    };
    if (!flags) return single(text);
    int64_t combined = 0;
    size_t start = 0;
    bool any = false;
    // With A = 1 and B = 4, "a | 4" splits into "a " and " 4", which give 1 and 4 and combine to
    // 5. One unreadable part rejects the whole text, and so does a trailing separator: in "A," the
    // loop runs once more on an empty part.
    while (start <= text.size()) {
        size_t end = text.find_first_of(",|", start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        auto value = single(part);
        if (!value) return std::nullopt;
        combined |= *value;
        any = true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!any) return std::nullopt;
    return combined;
}

// An exact match is tried first, so a named combination or a named zero is written by its own
// name. Otherwise flags are split into bits: with A = 1 and B = 2, 3 becomes "A, B", while 9
// leaves bit 8 unnamed and is written as "9".
std::string EnumInfo::Name(int64_t value) const {
    for (const auto& v : values)
        if (v.value == value) return v.name;
    if (flags && value != 0) {
        std::string out;
        int64_t left = value;
        for (const auto& v : values) {
            if (v.value == 0 || (v.value & (v.value - 1)) != 0) continue;  // single bits only
            if ((left & v.value) == v.value) {
                if (!out.empty()) out += ", ";
                out += v.name;
                // Clearing the bit keeps a second name for the same bit from being written too.
                left &= ~v.value;
            }
        }
        if (left == 0) return out;
    }
    return std::to_string(value);
}

// ---------------------------------------------------------------------------------------
// Registration

// Never torn down: it lives as long as the process, and freeing its thousands of entries one
// by one was half the work of every exit.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry* const registry = new TypeRegistry;
    return *registry;
}

// Finds or creates the entry that a TypeBuilder then fills. Name and C++ type are paired one to
// one: a taken name with another type throws, and so does a known type under a new name.
TypeInfo& TypeRegistry::Put(std::string name, std::type_index type, TypeKind kind) {
    if (name.empty()) throw std::invalid_argument("TypeRegistry: name is empty");
    auto named = byName_.find(name);
    if (named != byName_.end()) {
        TypeInfo& info = *named->second;
        if (info.cppType != type)
            throw std::invalid_argument("TypeRegistry: name '" + name + "' already belongs to another type");
        // A second registration replaces fields of the same name in place, so that loaded
        // documents holding FieldInfo pointers stay valid.
        info.kind = kind;
        ++generation_;
        return info;
    }
    if (auto typed = byType_.find(type); typed != byType_.end())
        throw std::invalid_argument("TypeRegistry: '" + name + "' is already registered as '" + typed->second->name + "'");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->kind = kind;
    info->cppType = type;
    TypeInfo& ref = *info;
    // The maps hold plain pointers while types_ owns the entries. Each entry has its own
    // allocation, so the pointers survive growth of the vector.
    byName_[ref.name] = &ref;
    byType_[type] = &ref;
    types_.push_back(std::move(info));
    // A new type can also be the base that an earlier one named, so the cached tables of all types
    // count as stale.
    ++generation_;
    return ref;
}

// Registering an enum again replaces its whole value list rather than merging it, but keeps the
// same EnumInfo object. generation_ stays as it is because field tables hold nothing about enums.
void TypeRegistry::PutEnum(std::string name, std::type_index type, std::vector<EnumValue> values, bool flags) {
    if (name.empty()) throw std::invalid_argument("TypeRegistry: enum name is empty");
    EnumInfo* info = nullptr;
    if (auto named = enumsByName_.find(name); named != enumsByName_.end()) {
        if (named->second->cppType != type)
            throw std::invalid_argument("TypeRegistry: enum name '" + name + "' already belongs to another type");
        info = named->second;
    } else {
        if (enumsByType_.count(type)) throw std::invalid_argument("TypeRegistry: enum '" + name + "' is already registered");
        enums_.push_back(std::make_unique<EnumInfo>());
        info = enums_.back().get();
        info->name = name;
        info->cppType = type;
        enumsByName_[name] = info;
        enumsByType_[type] = info;
    }
    info->values = std::move(values);
    info->flags = flags;
}

// ---------------------------------------------------------------------------------------
// Lookups

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// typeid on a reference to a polymorphic object yields its dynamic class, so the lookup uses the
// most derived type, not Object.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const { return Find(std::type_index(typeid(object))); }

// Null means either that the type has no base or that its base is not registered; Validate tells
// the two apart.
const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& type) const {
    return type.baseName.empty() ? nullptr : Find(type.baseName);
}

bool TypeRegistry::IsA(const TypeInfo& type, std::string_view baseName) const {
    const TypeInfo* at = &type;
    // The limit ends the walk when bases form a cycle. It covers 64 types, counting the starting
    // one.
    for (int depth = 0; at && depth < 64; ++depth) {
        if (at->name == baseName) return true;
        at = BaseOf(*at);
    }
    return false;
}

// A new cache entry has generation 0 while generation_ starts at 1, so it is always built on first
// use. Rebuilding reuses the same entry, so a list obtained earlier through Fields changes its
// contents after further registration and another lookup.
const TypeRegistry::FieldTable& TypeRegistry::Table(const TypeInfo& type) const {
    FieldTable& table = tables_[&type];
    if (table.generation == generation_) return table;
    table.list.clear();
    table.position.clear();
    // The chain from the root base down to the type; a cycle of bases is cut.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* at = &type; at && chain.size() < 64; at = BaseOf(*at)) {
        if (std::find(chain.begin(), chain.end(), at) != chain.end()) break;
        chain.push_back(at);
    }
    // Hidden names are gathered from the whole chain and applied after merging. Hiding therefore
    // works by name alone, and also removes a field of that name registered by the hiding type or
    // by one derived from it.
    std::vector<std::string> hidden;
    for (const TypeInfo* at : chain) hidden.insert(hidden.end(), at->hiddenFields.begin(), at->hiddenFields.end());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->fields) {
            auto known = table.position.find(field.name);
            if (known != table.position.end()) {
                // The replacement keeps the base's position. Base fields a, b and derived fields
                // b, c give a, derived b, c at positions 0, 1, 2.
                table.list[static_cast<size_t>(known->second)] = &field;  // a derived type's own version
                continue;
            }
            table.position[field.name] = static_cast<int>(table.list.size());
            table.list.push_back(&field);
        }
    }
    if (!hidden.empty()) {
        std::erase_if(table.list, [&](const FieldInfo* f) {
            return std::find(hidden.begin(), hidden.end(), f->name) != hidden.end();
        });
        // Removal shifts later fields forward, so positions are counted afresh: hiding a from a,
        // b, c moves b to 0 and c to 1.
        table.position.clear();
        for (size_t i = 0; i < table.list.size(); ++i) table.position[table.list[i]->name] = static_cast<int>(i);
    }
    // Stamped last, so a rebuild cut short by an exception is done again on the next lookup.
    table.generation = generation_;
    return table;
}

const std::vector<const FieldInfo*>& TypeRegistry::Fields(const TypeInfo& type) const { return Table(type).list; }

const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name) const {
    int at = FieldPosition(type, name);
    return at < 0 ? nullptr : Table(type).list[static_cast<size_t>(at)];
}

int TypeRegistry::FieldPosition(const TypeInfo& type, std::string_view name) const {
    const FieldTable& table = Table(type);
    auto it = table.position.find(std::string(name));
    return it == table.position.end() ? -1 : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = enumsByName_.find(std::string(name));
    return it == enumsByName_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enumsByType_.find(type);
    return it == enumsByType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

std::vector<std::string> TypeRegistry::Validate() const {
    std::vector<std::string> problems;
    for (const auto& t : types_) {
        if (!t->baseName.empty() && !Find(t->baseName))
            problems.push_back("type '" + t->name + "' names base '" + t->baseName + "', which is not registered");
        const TypeInfo* at = BaseOf(*t);
        // Meeting the starting type again proves a cycle. The depth limit catches a type that only
        // leads into one, such as A with base B where B and C name each other; A itself never
        // reappears.
        for (int depth = 0; at; ++depth, at = BaseOf(*at)) {
            if (at == t.get() || depth > 64) {
                problems.push_back("type '" + t->name + "' is its own base");
                break;
            }
        }
    }
    return problems;
}

// ---------------------------------------------------------------------------------------
// Start-up hooks and tables

void TypeRegistry::StartupHook(StartupPhase phase, std::string name, std::function<void()> hook) {
    if (!hook) throw std::invalid_argument("StartupHook: hook is empty");
    for (auto& h : hooks_) {
        if (h.phase == phase && h.name == name) {
            // The replacement keeps the original hook's place in the running order.
            h.run = std::move(hook);
            return;
        }
    }
    hooks_.push_back({phase, std::move(name), std::move(hook)});
}

void TypeRegistry::RunStartupHooks(StartupPhase phase) {
    // Hooks may register more hooks; those run from the next call on.
    std::vector<Hook> due;
    // The hooks are copied because a running hook may add to hooks_, which can reallocate the
    // vector, or replace an entry. A hook replaced during the run still runs in its old form this
    // time.
    for (const auto& h : hooks_)
        if (h.phase == phase) due.push_back(h);
    for (auto& h : due) {
        try {
            h.run();
        } catch (...) {
            LogCurrentException("Start-up hook '" + h.name + "'");
        }
    }
}

std::vector<std::string> TypeRegistry::StartupHookNames(StartupPhase phase) const {
    std::vector<std::string> out;
    for (const auto& h : hooks_)
        if (h.phase == phase) out.push_back(h.name);
    return out;
}

// The name alone is the key: an entry with a known name replaces the old one even if its kind
// differs, and takes over its place. Priority is not applied here.
void TypeRegistry::DeveloperMenuExtension(DeveloperMenuEntry entry) {
    for (auto& known : developerMenu_) {
        if (known.name == entry.name) {
            known = std::move(entry);
            return;
        }
    }
    developerMenu_.push_back(std::move(entry));
}

// A repeated name is ignored and keeps its first position. The name is not checked against the
// registered types.
void TypeRegistry::AutoCreatedSceneOffer(std::string typeName) {
    if (std::find(sceneOffers_.begin(), sceneOffers_.end(), typeName) == sceneOffers_.end())
        sceneOffers_.push_back(std::move(typeName));
}

void TypeRegistry::Service(std::string typeName) {
    if (std::find(services_.begin(), services_.end(), typeName) == services_.end()) services_.push_back(std::move(typeName));
}

}  // namespace Engine
