// The skin's Image.bmp: the completeness check, the decoder and the window shape cut from it.
#include "FuzzSupport.h"

#include "core/SkinBitmap.h"
#include "core/SkinRuns.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QImage> skin = DecodeSkin(FuzzBytes(data, size));
    if (!skin)
        return 0;
    FUZZ_CHECK(skin->format() == QImage::Format_RGB32);
    const std::vector<QRect> runs = ScanSkinRuns(*skin);
    const QRect bounds = skin->rect();
    // A run is a strip one pixel high, never empty and never outside the image; the region and the
    // mask below are built from these strips.
    for (const QRect& run : runs)
        FUZZ_CHECK(run.height() == 1 && run.width() >= 1 && bounds.contains(run));
    const QRegion region = RegionFromRuns(runs);
    // An empty region has a null bounding rectangle, which QRect::contains answers with false, so
    // a skin without runs needs the second condition.
    FUZZ_CHECK(bounds.contains(region.boundingRect()) || region.isEmpty());
    const QImage mask = MaskFromRuns(runs, skin->size(), QImage::Format_MonoLSB);
    FUZZ_CHECK(mask.size() == skin->size());
    return 0;
}
