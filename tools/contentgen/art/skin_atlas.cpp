/*
 * Paints a look's parts, packs them into one page, copies each to its place, writes the PNG and
 * returns the matching Skin. The lists parts and items run in parallel: items[i] must still
 * describe parts[i] after Pack, because the copy loop pairs them by index.
 */
#include "skin_atlas.hpp"

#include "atlas_packer.hpp"
#include "canvas.hpp"
#include "performer_painter.hpp"

namespace contentgen::art {

Skin WriteSkinAtlas(const PerformerLook& look, const std::filesystem::path& out,
                    const std::string& skeletonDir, const std::string& pageName) {
    std::vector<PartImage> parts = PaintPerformerParts(look);
    std::vector<PackItem> items;
    for (const PartImage& p : parts)
        items.push_back({p.slot + "/" + p.attachment, p.image->Width(), p.image->Height()});
    const PackedPage page = Pack(items, 1024, 2);
    Canvas atlas(page.width, page.height);
    Skin skin;
    skin.atlas = pageName;
    skin.atlasWidth = page.width;
    skin.atlasHeight = page.height;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartImage& p = parts[i];
        const PackItem& item = items[i];
        // Offsetting the source puts the part's top left at the item's corner, and the rectangle
        // keeps the fill off neighbouring parts.
        cairo_set_source_surface(atlas.Cr(), p.image->Surface(), item.x, item.y);
        cairo_rectangle(atlas.Cr(), item.x, item.y, item.w, item.h);
        cairo_fill(atlas.Cr());
        RegionAttachment r;
        r.x = item.x;
        r.y = item.y;
        r.w = item.w;
        r.h = item.h;
        r.pivotX = p.pivotX;
        r.pivotY = p.pivotY;
        r.rotation = p.rotation;
        skin.attachments[p.slot][p.attachment] = r;
    }
    atlas.WritePng(out / skeletonDir / pageName);
    return skin;
}

}  // namespace contentgen::art
