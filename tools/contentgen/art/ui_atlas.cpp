// The UI atlas: every sprite drawn on its own, packed onto one page, described in ui_atlas.json
// (docs/formats/atlas.md).
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "art.hpp"
#include "atlas_packer.hpp"
#include "canvas.hpp"
#include "ui_sprites.hpp"

namespace contentgen::art {

// Collects the sprites, lets Pack place them, then draws each one and records its rectangle.
// `items` and `sprites` run in parallel: items[i] must stay the place of sprites[i].
std::vector<std::string> WriteUiAtlas(const std::filesystem::path& out) {
    std::vector<UiSprite> sprites = PanelSprites();
    for (auto* more : {RewardSprites, IconSprites})
        for (UiSprite& s : more()) sprites.push_back(std::move(s));
    std::set<std::string> names;
    std::vector<PackItem> items;
    for (const UiSprite& s : sprites) {
        // Names become the keys of the JSON object, so a second sprite of the same name would
        // replace the first one's entry.
        if (!names.insert(s.name).second)
            throw std::logic_error("two UI sprites are called " + s.name);
        items.push_back({s.name, s.w, s.h});
    }
    const PackedPage page = Pack(items, 2048, 3);
    Canvas atlas(page.width, page.height);
    nlohmann::ordered_json json;
    json["image"] = "ui_atlas.png";
    json["width"] = page.width;
    json["height"] = page.height;
    // The map sorts entries by name, and ordered_json keeps that order, so the listing does not
    // depend on the order in which sprites were collected.
    std::map<std::string, nlohmann::ordered_json> entries;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const UiSprite& s = sprites[i];
        const PackItem& at = items[i];
        // A canvas of its own lets each sprite draw from the origin and cuts off anything beyond
        // its box, which would otherwise spill onto neighbours.
        Canvas piece(s.w, s.h);
        s.draw(piece.Cr(), s.w, s.h);
        // The offset puts the piece's top left corner at the packed position, so the rectangle
        // below copies exactly that piece.
        cairo_set_source_surface(atlas.Cr(), piece.Surface(), at.x, at.y);
        cairo_rectangle(atlas.Cr(), at.x, at.y, s.w, s.h);
        cairo_fill(atlas.Cr());
        entries[s.name] =
            nlohmann::ordered_json{{"x", at.x},
                                   {"y", at.y},
                                   {"w", s.w},
                                   {"h", s.h},
                                   {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}},
                                   {"pivot", {s.pivotX, s.pivotY}}};
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (auto& [name, entry] : entries) list[name] = std::move(entry);
    json["sprites"] = std::move(list);
    atlas.WritePng(out, "ui/ui_atlas.png");
    const std::filesystem::path file = out / "ui/ui_atlas.json";
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << json.dump(1) << '\n';
    // This also catches a failed open, since writing to an unopened stream leaves it in a failed
    // state. The ofstream does not create the "ui" directory.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    return {"ui/ui_atlas.png", "ui/ui_atlas.json"};
}

}  // namespace contentgen::art
