/*
 * Checks a JSON asset tree and fills AssetNode values from it, recursing through the children.
 * ParseJson supplies the value that ParseNode takes; ParseNode resolves a nested prefab, reads the
 * transform fields and passes rect and components to their own helpers. Messages from all of these
 * end in m_Errors, which only grows, so ParseNode judges success by comparing its size before and
 * after. A failed node keeps whatever was filled in, so its contents count only when ParseNode
 * returned true.
 */
#include "platform/assets/AssetParser.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

// The registry and the layer table are stored as references, so both must outlive the parser. An
// empty resolver is allowed: a nested prefab is then reported as not available.
AssetParser::AssetParser(std::string file, const ComponentRegistry& components, const LayerTable& layers,
                         bool allowRect, PrefabResolver resolver)
    : m_File(std::move(file)),
      m_Components(components),
      m_Layers(layers),
      m_AllowRect(allowRect),
      m_Resolver(std::move(resolver)) {}

void AssetParser::FileError(const std::string& problem) {
    m_Errors.push_back(m_File + ": " + problem);
}

void AssetParser::NodeError(const std::string& path, const std::string& problem) {
    m_Errors.push_back(m_File + ": node '" + path + "': " + problem);
}

bool AssetParser::ParseJson(const std::string& text, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix; the position stays.
        if (const auto close = what.find("] "); what.starts_with("[json.exception") && close != std::string::npos) {
            what = what.substr(close + 2);
        }
        FileError("invalid JSON: " + what);
        return false;
    }
    return true;
}

// The value must be a JSON object, since key() throws on the elements of an array; null has no
// elements and passes. An empty where files the message under the file instead of a node.
void AssetParser::CheckKeys(const nlohmann::json& value, std::initializer_list<const char*> allowed,
                            const std::string& where) {
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) {
            known = known || it.key() == key;
        }
        if (!known) {
            if (where.empty()) {
                FileError("unknown key '" + it.key() + "'");
            } else {
                NodeError(where, "unknown key '" + it.key() + "'");
            }
        }
    }
}

bool AssetParser::ParseNode(const nlohmann::json& value, const std::string& parentPath, AssetNode& out, int depth) {
    const std::string fallbackPath = parentPath.empty() ? "?" : parentPath + "/?";
    if (!value.is_object()) {
        NodeError(fallbackPath, "expected an object");
        return false;
    }
    // The root has depth 0, so depths 0 to 63 pass and 64 is refused. The check comes before the
    // children are visited, which bounds the recursion on the call stack.
    if (depth >= MaxDepth) {
        NodeError(fallbackPath, "nested deeper than " + std::to_string(MaxDepth) + " levels");
        return false;
    }
    const std::size_t errorsBefore = m_Errors.size();

    if (auto it = value.find("name"); it != value.end() && it->is_string()) {
        out.Name = it->get<std::string>();
    }
    // Set before the prefab lookup so that its errors can name the node. A nameless child of
    // "Root/Body" is "Root/Body/" at this point and becomes "Root/Body/Sword" once a prefab whose
    // root is called Sword lends its name.
    out.Path = parentPath.empty() ? out.Name : parentPath + "/" + out.Name;
    if (auto it = value.find("prefab"); it != value.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            NodeError(out.Path, "'prefab' must be an asset name");
        } else {
            out.PrefabName = it->get<std::string>();
            std::string error;
            out.Prefab = m_Resolver ? m_Resolver(out.PrefabName, error) : nullptr;
            if (!out.Prefab) {
                NodeError(out.Path, "prefab '" + out.PrefabName + "': " + (error.empty() ? "not available" : error));
            } else if (out.Name.empty()) {
                out.Name = out.Prefab->Root.Name;
                out.Path = parentPath.empty() ? out.Name : parentPath + "/" + out.Name;
            }
        }
    }
    // A '/' inside a name would make paths ambiguous, as it separates the levels. The path is
    // empty only for a nameless node without a parent path, which is shown as "?".
    if (out.Name.empty() || out.Name.find('/') != std::string::npos) {
        NodeError(out.Path.empty() ? fallbackPath : out.Path, "'name' must be a non-empty string without '/'");
    }

    CheckKeys(
        value,
        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "prefab", "rect"},
        out.Path);

    // Transform values share the component field reader, so the shapes and messages are the same.
    ComponentFields fields(value);
    fields.Raw("name");
    fields.Raw("prefab");
    fields.Raw("components");
    fields.Raw("children");
    fields.Raw("rect");
    out.HasTag = fields.Read("tag", out.Tag);
    out.HasActive = fields.Read("active", out.Active);
    glm::vec3 vector(0.0f);
    // The optionals are filled only when Read succeeds, so an override of zero stays distinct from
    // a value that was not given.
    if (fields.Read("position", vector)) {
        out.Position = vector;
    }
    if (fields.Read("scale", vector)) {
        out.Scale = vector;
    }
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (fields.Read("rotation", rotation)) {
        out.Rotation = rotation;
    }
    if (const nlohmann::json* layer = fields.Raw("layer")) {
        out.HasLayer = true;
        // 31 is the last number accepted; 32 or -1 drops to the error at the end. An unsigned
        // value too big for long long turns negative in the conversion and is refused as well.
        if (layer->is_number_integer() && layer->get<long long>() >= 0 && layer->get<long long>() < 32) {
            out.Layer = layer->get<int>();
        } else if (layer->is_string()) {
            auto it = m_Layers.find(layer->get<std::string>());
            if (it == m_Layers.end()) {
                NodeError(out.Path, "unknown layer '" + layer->get<std::string>() + "'");
            } else {
                out.Layer = it->second;
            }
        } else {
            NodeError(out.Path, "field 'layer': expected 0..31 or a layer name");
        }
    }
    for (const std::string& error : fields.Errors()) {
        NodeError(out.Path, error);
    }

    if (auto it = value.find("rect"); it != value.end()) {
        if (!m_AllowRect) {
            NodeError(out.Path, "'rect' is only allowed in UI layouts");
        } else {
            ParseRect(*it, out);
        }
    }
    if (auto it = value.find("components"); it != value.end()) {
        ParseComponents(*it, out);
    }
    if (auto it = value.find("children"); it != value.end()) {
        if (!it->is_array()) {
            NodeError(out.Path, "'children' must be a list of nodes");
        } else {
            // Reserving up front spares moving finished subtrees while the list grows. A child's
            // result is not needed here, because its errors raise the count compared at the end.
            out.Children.reserve(it->size());
            for (const auto& child : *it) {
                out.Children.emplace_back();
                ParseNode(child, out.Path, out.Children.back(), depth + 1);
            }
        }
    }
    return m_Errors.size() == errorsBefore;
}

void AssetParser::ParseComponents(const nlohmann::json& value, AssetNode& node) {
    if (!value.is_array()) {
        NodeError(node.Path, "'components' must be a list of objects with a \"type\"");
        return;
    }
    for (const auto& item : value) {
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
            NodeError(node.Path, "every component needs a \"type\" string");
            continue;
        }
        const std::string type = item["type"].get<std::string>();
        // A trial creation checks the type and every field now, so bad data fails at load, not at spawn.
        std::vector<std::string> problems;
        if (!m_Components.Create(type, item, problems)) {
            for (const std::string& problem : problems) {
                NodeError(node.Path, problem);
            }
            continue;
        }
        node.Components.push_back(ComponentData{type, item});
    }
}

void AssetParser::ParseRect(const nlohmann::json& value, AssetNode& node) {
    if (!value.is_object()) {
        NodeError(node.Path, "'rect' must be an object");
        return;
    }
    // Absent keys keep the defaults of RectData, so a rect giving only a pivot still has both
    // anchors at 0.5 and a size of 100 by 100.
    RectData rect;
    ComponentFields fields(value);
    fields.Read("anchorMin", rect.AnchorMin);
    fields.Read("anchorMax", rect.AnchorMax);
    fields.Read("pivot", rect.Pivot);
    fields.Read("anchoredPosition", rect.AnchoredPosition);
    fields.Read("sizeDelta", rect.SizeDelta);
    for (const std::string& error : fields.Errors()) {
        NodeError(node.Path, "rect: " + error);
    }
    // Must come after all the Read calls above, or valid keys would be reported as unknown.
    for (const std::string& key : fields.UnreadKeys()) {
        NodeError(node.Path, "rect: unknown field '" + key + "'");
    }
    node.Rect = rect;
}

}  // namespace platform
