// Authored content is checked when the game starts: a picture or a language text the screen
// needs that is missing or broken stops the game with exit status 1 and the file's name,
// instead of a screen with blanks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "platform/PictureInfo.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"
#include "support/Program.h"

namespace {
namespace fs = std::filesystem;

TEST(SvgProblemTest, AcceptsDrawablePicturesAndNamesWhatIsWrongWithOthers) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;  // empty: fine
    };
    // An opening tag with a valid size and no closing one. Each case adds its own ending, so that
    // a failure is due to the ending and not to the size.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)";
    // The good cases hold what a simple scan could trip over: a byte order mark and a comment
    // before the root, a quoted ">" that does not end its tag, a viewBox in place of width and
    // height, a root closed in its own tag, and 20000 spaces that push the end far from the start.
    const std::vector<Case> cases{
        {"a picture", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- cat -->\n" + svg + "<g><rect x=\"1\"/></g></svg>\n",
         ""},
        {"a viewBox", R"(<svg viewBox="0 0 10 20"><path d="M0 0L1 1" title="a > b"/></svg>)", ""},
        {"nothing in it", R"(<svg width="4" height="4"/>)", ""},
        {"a large one", svg + std::string(20000, ' ') + "<g/></svg>", ""},
        {"empty", " \n", "empty"},
        {"cut short", svg + "<g><rect x=\"1\"", "cut short"},
        {"never closed", svg + "<g></g>", "cut short"},
        {"no svg", "<html><body/></html>", "its root is <html>"},
        {"no size", "<svg><rect/></svg>", "declares no size"},
        {"not XML", "GIF89a....", "not an SVG document"},
        {"a tag that never ends", "<svg width=\"4\" height=\"4\"", "does not end"},
    };
    ScratchDirectory dir;
    for (const Case& c : cases) {
        const std::string path = dir / (std::string(c.what) + ".svg");
        WriteTextFileAtomically(path, c.text);
        const std::string problem = SvgProblem(path);
        // The good cases need a branch of their own: an empty fragment is found in every string,
        // so the search below would pass whatever problem was reported.
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, "") << c.what;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        }
    }
    EXPECT_EQ(SvgProblem(dir / "absent.svg"), "missing or unreadable");
}

// The real program beside a copy of the content with one fault in it.
struct Fault {
    const char* what;
    // Is given the content directory of the scratch copy, so the faults never touch the source
    // content.
    std::function<void(const fs::path& content)> spoil;
    std::vector<std::string> args;
    const char* names;  // the file the message must name, below content/
    const char* says;
};
// Prints the label alone, since the function in a Fault has no readable form.
void PrintTo(const Fault& f, std::ostream* out) { *out << f.what; }

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFaultTest, StopsTheStartNamingTheFile) {
    const Fault& f = GetParam();
    ScratchDirectory dir;
    const fs::path bin = fs::path(dir.path()) / "bin";
    fs::create_directories(bin);
    // The program finds its content beside itself: a second name for it, or a copy.
    std::error_code ec;
    // A hard link saves copying the program but cannot cross file systems. The error code overload
    // reports that without throwing, and the copy takes over.
    fs::create_hard_link(PURRFLUX_BINARY, bin / "purrflux", ec);
    if (ec) fs::copy_file(PURRFLUX_BINARY, bin / "purrflux");
    // Recursive, because the pictures and languages lie in subdirectories.
    fs::copy(PURRFLUX_SOURCE_CONTENT_DIR, bin / "content", fs::copy_options::recursive);
    f.spoil(bin / "content");

    // The data directory lies in the scratch directory too, so each case starts without a save and
    // the check for Save.json below means something.
    std::vector<std::string> args{"--headless", "--data-dir", dir / "data"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    Program game(args, dir.path(), {}, (bin / "purrflux").string());
    const ProgramOutcome o = game.Wait(60);  // a start that hangs is killed and fails
    EXPECT_EQ(o.status, 1) << o.err;
    const std::string file = (bin / "content" / f.names).string();
    // Searching backwards from position 0 can match only there, so this asks that the message
    // begin with the program's name and the full path of the spoilt file.
    EXPECT_EQ(o.err.rfind("purrflux: " + file + ":", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(f.says), std::string::npos) << o.err;
    // The first line break is also the last character, so the error output is a single line with
    // no further complaints after it.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    // The check must stop the program before it writes a save.
    EXPECT_FALSE(fs::exists(dir / "data/Save.json"));
}

void Write(const fs::path& p, const std::string& text) { WriteTextFileAtomically(p.string(), text); }

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFaultTest,
    ::testing::Values(Fault{"missing picture",
                            [](const fs::path& c) { fs::remove(c / "pictures/big_cat.svg"); },
                            {},
                            "pictures/big_cat.svg",
                            "missing or unreadable (the picture of BigButton)"},
                      Fault{"missing cat picture",
                            [](const fs::path& c) { fs::remove(c / "pictures/cat_16_portrait.svg"); },
                            {},
                            "pictures/cat_16_portrait.svg",
                            "missing or unreadable"},
                      Fault{"named pipe as a picture",
                            [](const fs::path& c) {
                                // mkfifo fails if the name exists, so the real picture goes first.
                                // Opening a pipe to read normally blocks until a writer comes, so
                                // a start that simply opened it would hang until the time limit;
                                // the program has to look at the kind of file first.
                                fs::remove(c / "pictures/big_cat.svg");
                                ASSERT_EQ(::mkfifo((c / "pictures/big_cat.svg").c_str(), 0644), 0);
                            },
                            {},
                            "pictures/big_cat.svg",
                            "not a regular file"},
                      Fault{"named pipe as a language file",
                            [](const fs::path& c) {
                                // The same trap for a text file. No --lang asks for German here,
                                // yet its file must still stop the start.
                                fs::remove(c / "lang/German.json");
                                ASSERT_EQ(::mkfifo((c / "lang/German.json").c_str(), 0644), 0);
                            },
                            {},
                            "lang/German.json",
                            "cannot be read"},
                      Fault{"truncated picture",
                            [](const fs::path& c) {
                                // The whole file is read before it is written back, cut to its
                                // first 200 bytes. The picture has to be longer than that, or
                                // nothing would be lost and the case would test a sound file.
                                Write(c / "pictures/big_cat.svg",
                                      ReadTextFile((c / "pictures/big_cat.svg").string())->substr(0, 200));
                            },
                            {},
                            "pictures/big_cat.svg",
                            "cut short (it does not end with </svg>)"},
                      Fault{"English without texts",
                            [](const fs::path& c) { Write(c / "lang/English.json", "{}"); },
                            {},
                            "lang/English.json",
                            "no text for the phrase key"},
                      Fault{"empty English",
                            [](const fs::path& c) { Write(c / "lang/English.json", ""); },
                            {},
                            "lang/English.json",
                            "invalid JSON"},
                      Fault{"number out of range",
                            [](const fs::path& c) {
                                // Works on the text, because the value wanted is one a double
                                // cannot hold: 1e999 is far above its maximum of about 1.8e308.
                                std::string cats = *ReadTextFile((c / "cats.json").string());
                                const auto at = cats.find("\"costCat\": ");
                                // The key with its quotes, colon and space is 11 characters long,
                                // so the new number goes right before the old one. The layout of
                                // cats.json must keep that single space for the search to match.
                                cats.insert(at + 11, "1e999");
                                // The inserted text is 5 characters long, so the old number now
                                // starts at 11 + 5 = 16 and is erased up to the next comma. For
                                // example, "costCat": 50, becomes "costCat": 1e99950, and then
                                // "costCat": 1e999, with the rest of the file still valid JSON.
                                cats.erase(at + 16, cats.find(',', at + 16) - (at + 16));
                                Write(c / "cats.json", cats);
                            },
                            {},
                            "cats.json",
                            "number overflow parsing '1e999'"}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
