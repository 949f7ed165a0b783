#include "puzzlemaker/Publisher.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "puzzlemaker/Zip.h"

namespace pixtarn::maker {
namespace {

/// There is no other game to recommend, and an empty id keeps the game from promoting one.
constexpr const char* kMoreApp = R"({"appid":"","desc":"","daily":"1","puzzle":"1","guanka":"1"})";

std::string kindWord(bool colour) {
    return colour ? "color" : "black";
}

/// Adds a key to a dictionary of a property list, and returns the element for its value.
pugi::xml_node addMember(pugi::xml_node dictionary, const char* key, const char* type) {
    dictionary.append_child("key").text() = key;
    return dictionary.append_child(type);
}

/// The text of a property list whose dictionary `fill` fills.
template <typename Fill>
std::string propertyList(Fill fill) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    fill(root.append_child("dict"));
    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

std::string listFile(const PuzzleList& list) {
    return propertyList([&](pugi::xml_node dictionary) {
        pugi::xml_node data = addMember(dictionary, "data", "array");
        for (const Picture& picture : list.pictures) {
            data.append_child("string").text() = (picture.name + ";" + recordOf(picture)).c_str();
        }
        if (list.level > 0) addMember(dictionary, "level", "integer").text() = list.level;
    });
}

Files filesOf(std::span<const PuzzleList> lists, Role role, bool colour = false) {
    Files files;
    for (const PuzzleList& list : lists) {
        if (list.role == role && list.colour == colour) files[list.file] = listFile(list);
    }
    return files;
}

std::string dailyPool(std::span<const PuzzleList> lists) {
    std::string pool;
    for (const PuzzleList& list : lists) {
        if (list.role != Role::Dailies) continue;
        for (const Picture& picture : list.pictures) {
            pool += fmt::format("{};{}\n", kindWord(picture.isColour()), recordOf(picture));
        }
    }
    return pool;
}

/// Like "15-25", as the difficulty folders show it.
std::string sizeNote(const PuzzleList& list) {
    const auto [least, greatest] = std::ranges::minmax_element(list.pictures, {}, &Picture::longerSide);
    return fmt::format("{}-{}", least->longerSide(), greatest->longerSide());
}

void writePack(const PuzzleList& pack, const std::filesystem::path& folder, pugi::xml_node entry) {
    const std::string name = std::filesystem::path(pack.file).stem();
    const std::string archive = name + ".dat";
    writeEncipheredZip(folder / archive, name, {{pack.file, listFile(pack)}});

    addMember(entry, "t", "integer").text() = pack.colour ? 1 : 0;
    addMember(entry, "s", "string").text() = pack.title.c_str();
    addMember(entry, "g", "integer").text() = pack.level;
    addMember(entry, "d", "string").text() = archive.c_str();
    addMember(entry, "f", "string").text() = name.c_str();
    addMember(entry, "p", "string").text() = sizeNote(pack).c_str();
}

void writePacks(std::span<const PuzzleList> lists, bool colour, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);  // A pack that has left the contents must not stay on offer.
    const std::string packList = propertyList([&](pugi::xml_node dictionary) {
        pugi::xml_node data = addMember(dictionary, "data", "array");
        for (const PuzzleList& list : lists) {
            if (list.role == Role::Pack && list.colour == colour) writePack(list, folder, data.append_child("dict"));
        }
    });
    writeFile(folder / (kindWord(colour) + "puzzle.txt"), packList);
}

}  // namespace

void writeArchives(std::span<const PuzzleList> lists, const std::filesystem::path& folder) {
    for (const bool colour : {false, true}) {
        const std::string kind = kindWord(colour);
        const Files collections = filesOf(lists, Role::Collection, colour);
        writeEncipheredZip(folder / (kind + ".dat"), kind, collections);
        // The game takes the patch whenever the folder exists, as it does after a first launch that was cut short.
        writeEncipheredZip(folder / (kind + "patch.dat"), "", collections);
    }
    writeEncipheredZip(folder / "guanka.dat", "guanka", filesOf(lists, Role::Stages));
    writeEncipheredZip(folder / "black2.dat", "guanka", filesOf(lists, Role::ExtraStages));
}

void writeServiceFiles(std::span<const PuzzleList> lists, const std::filesystem::path& folder) {
    writeFile(folder / "dailies.txt", dailyPool(lists));
    for (const bool colour : {false, true}) writePacks(lists, colour, folder / "zazavezidov" / kindWord(colour));
    writeFile(folder / "config/pixtarn/android/moreapp.dat", kMoreApp);
}

}  // namespace pixtarn::maker
