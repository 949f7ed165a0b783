#include "platform/io/PropertyList.h"

#include <pugixml.hpp>

#include "platform/io/Files.h"

namespace pixtarn::plist {
namespace {

constexpr int kMaxDepth = 32;

// Line ends and blank texts must come back as they were written.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}

pugi::xml_node nextElement(pugi::xml_node node) {
    return elementFrom(node.next_sibling());
}

// The readers return the none value for anything malformed, which spoils the whole list.
Value readValue(pugi::xml_node node, int depth);

Value readArrayNode(pugi::xml_node node, int depth) {
    ValueArray array;
    for (auto child = firstElement(node); child; child = nextElement(child)) {
        array.push_back(readValue(child, depth + 1));
        if (array.back().isNone()) return {};
    }
    return array;
}

Value readDictionaryNode(pugi::xml_node node, int depth) {
    ValueMap map;
    for (auto key = firstElement(node); key; key = nextElement(nextElement(key))) {
        Value value = readValue(nextElement(key), depth + 1);
        if (key.name() != std::string_view("key") || value.isNone()) return {};
        map.insert_or_assign(key.child_value(), std::move(value));
    }
    return map;
}

Value readValue(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) return {};
    const std::string_view kind = node.name();
    if (kind == "string" || kind == "real" || kind == "date" || kind == "data") return node.child_value();
    if (kind == "integer") return leadingInt(node.child_value());
    if (kind == "true") return 1;
    if (kind == "false") return 0;
    if (kind == "array") return readArrayNode(node, depth);
    if (kind == "dict") return readDictionaryNode(node, depth);
    return {};
}

void appendValue(pugi::xml_node parent, const Value& value) {
    if (value.isInt()) {
        parent.append_child("integer").text().set(value.asInt());
    } else if (value.isString()) {
        parent.append_child("string").text().set(value.asString().c_str());
    } else if (value.isArray()) {
        const auto array = parent.append_child("array");
        for (const Value& element : value.asArray()) appendValue(array, element);
    } else if (value.isMap()) {
        auto dictionary = parent.append_child("dict");
        for (const auto& [key, element] : value.asMap()) {
            if (element.isNone()) continue;
            dictionary.append_child("key").text().set(key.c_str());
            appendValue(dictionary, element);
        }
    }
}

struct StringWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

Value parseFile(const std::string& path) {
    const auto xml = files::readFile(path);
    return xml ? parse(*xml) : Value();
}

}  // namespace

Value parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8)) return {};
    return readValue(firstElement(document.child("plist")), 0);
}

std::string serialize(const Value& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    appendValue(list, root);

    StringWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::optional<ValueMap> readDictionary(const std::string& path) {
    const Value root = parseFile(path);
    return root.isMap() ? std::optional(root.asMap()) : std::nullopt;
}

std::optional<ValueArray> readArray(const std::string& path) {
    const Value root = parseFile(path);
    return root.isArray() ? std::optional(root.asArray()) : std::nullopt;
}

bool writeDictionary(const ValueMap& dictionary, const std::string& path) {
    return files::writeFile(path, serialize(dictionary));
}

bool writeArray(const ValueArray& array, const std::string& path) {
    return files::writeFile(path, serialize(array));
}

}  // namespace pixtarn::plist
