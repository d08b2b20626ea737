// The libvips side of panorama_peers.sh: joins JPEG pictures in a row as one libvips pipeline,
// every picture `schritt` columns after the one before it, with `vips merge` (blend band 20),
// the joins kept in memory, and writes the result as JPEG quality 95 with 4:2:0 chroma
// subsampling, as the panorama maker writes it.
//   vips_panorama AUSGABE.jpg SCHRITT BILD.jpg ...
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <vips/vips.h>

int main(int argc, char** argv)
{
    if (VIPS_INIT(argv[0]) != 0)
        vips_error_exit(nullptr);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s AUSGABE.jpg SCHRITT BILD.jpg BILD.jpg ...\n", argv[0]);
        return 2;
    }
    const int schritt = std::atoi(argv[2]);
    std::vector<VipsImage*> bilder;
    for (int i = 3; i < argc; ++i) {
        VipsImage* bild = vips_image_new_from_file(argv[i], "access", VIPS_ACCESS_SEQUENTIAL, nullptr);
        if (!bild)
            vips_error_exit(nullptr);
        bilder.push_back(bild);
    }
    VipsImage* reihe = bilder[0];
    g_object_ref(reihe);
    for (size_t i = 1; i < bilder.size(); ++i) {
        VipsImage* neu = nullptr;
        if (vips_merge(reihe, bilder[i], &neu, VIPS_DIRECTION_HORIZONTAL, -schritt * static_cast<int>(i), 0,
                       "mblend", 20, nullptr) != 0)
            vips_error_exit(nullptr);
        g_object_unref(reihe);
        reihe = neu;
    }
    if (vips_jpegsave(reihe, argv[1], "Q", 95, "subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON, nullptr) != 0)
        vips_error_exit(nullptr);
    g_object_unref(reihe);
    for (VipsImage* bild : bilder)
        g_object_unref(bild);
    vips_shutdown();
    return 0;
}
