#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetNode.h"

namespace platform {

class ComponentRegistry;

// Turns the JSON of one asset file into checked nodes. Every problem is collected as
// "<file>: node '<path>': <problem>" and parsing goes on, so one pass lists them all.
class AssetParser {
public:
    using PrefabResolver =
        std::function<std::shared_ptr<const PrefabAsset>(const std::string& name, std::string& error)>;
    using LayerTable = std::map<std::string, int, std::less<>>;

    // Nodes nested deeper than this are refused [Limit: > 0].
    static constexpr int MaxDepth = 64;

    AssetParser(std::string file, const ComponentRegistry& components, const LayerTable& layers, bool allowRect,
                PrefabResolver resolver);

    // Parses text into a JSON value; a syntax error becomes one message with its position.
    bool ParseJson(const std::string& text, nlohmann::json& out);
    bool ParseNode(const nlohmann::json& value, const std::string& parentPath, AssetNode& out, int depth = 0);
    // The file-level object: checks that only the given keys appear.
    void CheckKeys(const nlohmann::json& value, std::initializer_list<const char*> allowed, const std::string& where);

    void FileError(const std::string& problem);
    void NodeError(const std::string& path, const std::string& problem);
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    void ParseComponents(const nlohmann::json& value, AssetNode& node);
    void ParseRect(const nlohmann::json& value, AssetNode& node);

    std::string m_File;
    const ComponentRegistry& m_Components;
    const LayerTable& m_Layers;
    bool m_AllowRect;
    PrefabResolver m_Resolver;
    std::vector<std::string> m_Errors;
};

}  // namespace platform
