/*
 * Turns a costumes JSON file into items and their listing order. Each entry starts from
 * CostumeItem's defaults and takes over the members it has, with picture names resolved through
 * the caller's lookup. A fault in one entry abandons the whole load, so the caller gets a complete
 * result or an exception.
 */
#include "game/costumes/CostumeItems.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

engine::Vec2 ReadVec2(const json& entry, const char* name, engine::Vec2 fallback) {
    if (!entry.contains(name)) {
        return fallback;
    }
    // A member that is present must hold at least two numbers: at() and get() throw otherwise, and
    // the fallback is not used.
    const json& pair = entry.at(name);
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

engine::Template ReadPicture(const json& entry, const char* name, const PictureLookup& pictures) {
    if (!entry.contains(name)) {
        return {};
    }
    const std::string picture = entry.at(name).get<std::string>();
    engine::Template drawn = pictures(picture);
    // Leaving a picture out is allowed, but an unknown name is an error, so a misspelling does not
    // pass for a costume without that piece.
    if (!drawn) {
        throw std::runtime_error("no picture named " + picture);
    }
    return drawn;
}

CostumeItem ReadItem(const json& entry, const PictureLookup& pictures) {
    CostumeItem item;
    item.costumeName = entry.at("costumeName").get<std::string>();
    item.hat = ReadPicture(entry, "hat", pictures);
    item.glasses = ReadPicture(entry, "glasses", pictures);
    // The item's current value is the fallback: without "hatPos" the hat stays at {0, 90}.
    item.hatPos = ReadVec2(entry, "hatPos", item.hatPos);
    item.hatRotation = entry.value("hatRotation", item.hatRotation);
    item.hatScale = ReadVec2(entry, "hatScale", item.hatScale);
    item.glassesPos = ReadVec2(entry, "glassesPos", item.glassesPos);
    item.glassesRotation = entry.value("glassesRotation", item.glassesRotation);
    item.glassesScale = ReadVec2(entry, "glassesScale", item.glassesScale);
    return item;
}

}  // namespace

CostumeItems LoadCostumeItems(const std::filesystem::path& file, const PictureLookup& pictures) {
    CostumeItems costumes;
    try {
        std::ifstream in(file);
        // A file that did not open reads as empty input, which fails to parse and so ends in the
        // catch below.
        const json document = json::parse(in);
        for (const json& entry : document.at("costumes")) {
            costumes.items.push_back(ReadItem(entry, pictures));
        }
        costumes.listed = document.at("listed").get<std::vector<std::string>>();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return costumes;
}

}  // namespace game
