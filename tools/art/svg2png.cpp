// Renders SVG pictures with SDL_image (the same rasteriser the game uses) and writes PNGs,
// so the pictures can be checked by eye.
//   svg2png OUTDIR file.svg [file.svg ...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR file.svg...\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0) return 1;
    const std::string outDir = argv[1];
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (!surface) {
            std::fprintf(stderr, "FAIL %s: %s\n", path.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        std::string base = path.substr(path.find_last_of('/') + 1);
        base = base.substr(0, base.find_last_of('.'));
        const std::string out = outDir + "/" + base + ".png";
        if (IMG_SavePNG(surface, out.c_str()) != 0) {
            std::fprintf(stderr, "FAIL %s: %s\n", out.c_str(), IMG_GetError());
            ++failures;
        } else {
            std::printf("%s %dx%d\n", base.c_str(), surface->w, surface->h);
        }
        SDL_FreeSurface(surface);
    }
    IMG_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
