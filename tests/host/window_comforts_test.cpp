// What every window decides alike: where the picture lies, what the settings
// file keeps and when it is written, which keys are the edition's own, and
// when the quit question holds back an Esc or the closing of the window.
#include <gtest/gtest.h>

#include "host/screenshot.h"
#include "host/window_comforts.h"

namespace zalt::host {
namespace {

TEST(WindowComforts, PictureFitsTheWindowCentred) {
    struct Case {
        int windowWidth;
        int windowHeight;
        Aspect aspect;
        PictureFit fit;
    };
    const Case cases[] = {
        // Square pixels: the largest whole scale, black borders around it.
        {640, 400, Aspect::square, {0, 0, 640, 400, 2}},
        {1000, 700, Aspect::square, {20, 50, 960, 600, 3}},
        {1920, 1080, Aspect::square, {160, 40, 1600, 1000, 5}},
        // Smaller than the game: 1x all the same, overhanging the window.
        {200, 100, Aspect::square, {-60, -50, 320, 200, 1}},
        // 4:3: as large as fits, made from the largest whole scale inside it.
        {640, 480, Aspect::fourThree, {0, 0, 640, 480, 2}},
        {1920, 1080, Aspect::fourThree, {240, 0, 1440, 1080, 4}},
        {1000, 480, Aspect::fourThree, {180, 0, 640, 480, 2}},
        {400, 480, Aspect::fourThree, {0, 90, 400, 300, 1}},
        // A window with no room still gets a picture of one pixel.
        {0, 0, Aspect::fourThree, {0, 0, 1, 1, 1}},
        // The whole scale stops where screenshots stop.
        {20000, 15000, Aspect::fourThree, {0, 0, 20000, 15000, SHOT_SCALE_MAX}},
    };
    for (const Case& c : cases) {
        const PictureFit fit = fitPicture(c.windowWidth, c.windowHeight, c.aspect);
        const auto where = ::testing::Message() << c.windowWidth << "x" << c.windowHeight << " "
                                                << (c.aspect == Aspect::square ? "1:1" : "4:3");
        EXPECT_EQ(fit.x, c.fit.x) << where;
        EXPECT_EQ(fit.y, c.fit.y) << where;
        EXPECT_EQ(fit.width, c.fit.width) << where;
        EXPECT_EQ(fit.height, c.fit.height) << where;
        EXPECT_EQ(fit.wholeScale, c.fit.wholeScale) << where;
    }
}

TEST(WindowComforts, SettingsFollowTheWindowAndAreWrittenOnlyWhenChanged) {
    Settings start;
    start.scale = 3;
    start.aspect = Aspect::fourThree;
    WindowSettings settings(start);

    // The window as the settings made it: nothing to write.
    EXPECT_FALSE(settings.follow(false, true, 960, 720));
    // A window that is not measured (minimised, maximised) keeps the scale.
    EXPECT_FALSE(settings.follow(false, false, 320, 240));
    EXPECT_EQ(settings.now.scale, 3);
    // The 4:3 scale counts the taller rows: 640 x 400 is 1x, not 2x.
    EXPECT_TRUE(settings.follow(false, true, 640, 400));
    EXPECT_EQ(settings.now.scale, 1);
    EXPECT_EQ(settings.written, settings.now);
    // Full screen: the window's size does not count, the scale stays.
    EXPECT_TRUE(settings.follow(true, true, 1920, 1080));
    EXPECT_TRUE(settings.now.fullScreen);
    EXPECT_EQ(settings.now.scale, 1);
    EXPECT_FALSE(settings.follow(true, true, 1920, 1080));
    // Scales beyond the settings' range are kept within it.
    EXPECT_TRUE(settings.follow(false, true, 20000, 20000));
    EXPECT_EQ(settings.now.scale, SCALE_MAX);
    EXPECT_TRUE(settings.follow(false, true, 100, 100));
    EXPECT_EQ(settings.now.scale, SCALE_MIN);

    // The comforts that outlast the session: written at the next remember.
    ComfortView view;
    view.names = true;
    view.penalties = true;
    settings.remember(view);
    EXPECT_TRUE(settings.now.names && settings.now.penalties);
    EXPECT_TRUE(settings.follow(false, true, 100, 100));
    EXPECT_FALSE(settings.follow(false, true, 100, 100));
}

TEST(WindowComforts, TheEditionsKeysAndTheGames) {
    const KeyPress none{};
    const KeyPress f3{0, SCAN_F1 + 2};
    const KeyModifiers bare;
    const KeyModifiers alt{true, false, false, false};
    const KeyModifiers ctrl{false, true, false, false};
    const KeyModifiers shift{false, false, true, false};
    const KeyModifiers system{false, false, false, true};
    struct Case {
        WindowKey key;
        KeyPress function;
        KeyModifiers held;
        ComfortKeyUse use;
    };
    const Case cases[] = {
        {WindowKey::tab, none, bare, ComfortKeyUse::hotspots},
        {WindowKey::tab, none, ctrl, ComfortKeyUse::hotspots},
        {WindowKey::f11, none, bare, ComfortKeyUse::fullScreen},
        {WindowKey::enter, none, alt, ComfortKeyUse::fullScreen},
        {WindowKey::enter, none, bare, ComfortKeyUse::none},
        {WindowKey::letterA, none, ctrl, ComfortKeyUse::aspect},
        {WindowKey::letterA, none, bare, ComfortKeyUse::none},
        {WindowKey::f12, none, bare, ComfortKeyUse::screenshot},
        {WindowKey::f12, none, shift, ComfortKeyUse::screenshotSmall},
        {WindowKey::other, f3, bare, ComfortKeyUse::comfortAction},
        {WindowKey::other, f3, ctrl, ComfortKeyUse::comfortAction},
        // Esc is the game's, the quit question first; with a modifier it is the system's.
        {WindowKey::escape, none, bare, ComfortKeyUse::askBeforeEscape},
        {WindowKey::escape, none, shift, ComfortKeyUse::askBeforeEscape},
        {WindowKey::escape, none, ctrl, ComfortKeyUse::none},
        {WindowKey::escape, none, alt, ComfortKeyUse::none},
        {WindowKey::escape, none, system, ComfortKeyUse::none},
        {WindowKey::other, none, bare, ComfortKeyUse::none},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(comfortKeyUse(c.key, c.function, c.held), c.use) << "case " << i;
    }
}

// The presentation as far as the quit question needs it.
bool loses = false;
bool quitLoses(QuitBy) {
    return loses;
}
bool answerJa = false;
void answerQuestion(ComfortView& view, const ComfortInput&) {
    view.page = ComfortPage::none;
    view.quitConfirmed = answerJa;
}

class QuitQuestion : public ::testing::Test {
  protected:
    void SetUp() override {
        setPresentation(nullptr);
        asking = presentation();
        asking.quitLoses = quitLoses;
        asking.pageInput = answerQuestion;
        setPresentation(&asking);
    }
    void TearDown() override { setPresentation(nullptr); }

    Presentation asking{};
    ComfortView view;
    KeyBuffer keys;
};

TEST_F(QuitQuestion, AskedOnlyWhenQuittingLosesAndTheWindowAsks) {
    struct Case {
        bool loses;
        bool confirmQuit;
        ComfortPage open;
        bool asks;
    };
    const Case cases[] = {
        {true, true, ComfortPage::none, true},
        {false, true, ComfortPage::none, false},
        {true, false, ComfortPage::none, false},
        // Never over another page.
        {true, true, ComfortPage::help, false},
    };
    for (const Case& c : cases) {
        for (const QuitBy by : {QuitBy::escape, QuitBy::closing}) {
            loses = c.loses;
            view = ComfortView{};
            view.page = c.open;
            EXPECT_EQ(askBeforeQuit(view, by, c.confirmQuit), c.asks);
            EXPECT_EQ(view.page, c.asks ? ComfortPage::quit : c.open);
            if (c.asks) {
                EXPECT_EQ(view.quitBy, by);
            }
        }
    }
}

TEST_F(QuitQuestion, TheCloseButtonAsksOnceThenCloses) {
    loses = false;
    EXPECT_TRUE(closesNow(view, true));
    loses = true;
    EXPECT_FALSE(closesNow(view, true));
    EXPECT_EQ(view.page, ComfortPage::quit);
    EXPECT_EQ(view.quitBy, QuitBy::closing);
    // Closing again while it is asked closes.
    EXPECT_TRUE(closesNow(view, true));
    view = ComfortView{};
    EXPECT_TRUE(closesNow(view, false));
}

TEST_F(QuitQuestion, JaDoesWhatTheQuestionHeldBack) {
    keys.push(KeyPress{'a', 0x1E});
    answerJa = false;
    view.page = ComfortPage::quit;
    EXPECT_EQ(answerPage(view, ComfortInput{}, keys), PageAnswer::none);
    KeyPress key;
    EXPECT_TRUE(keys.peek(key) && key.character == 'a');

    // A Ja to Esc: the Esc goes on alone, before any key typed meanwhile.
    answerJa = true;
    view.page = ComfortPage::quit;
    view.quitBy = QuitBy::escape;
    EXPECT_EQ(answerPage(view, ComfortInput{}, keys), PageAnswer::escape);
    EXPECT_FALSE(view.quitConfirmed);
    ASSERT_TRUE(keys.pop(key));
    EXPECT_EQ(key.scan, SCAN_ESCAPE);
    EXPECT_FALSE(keys.pop(key));

    // A Ja to closing: the window closes, the game gets no key.
    view.page = ComfortPage::quit;
    view.quitBy = QuitBy::closing;
    EXPECT_EQ(answerPage(view, ComfortInput{}, keys), PageAnswer::close);
    EXPECT_FALSE(view.quitConfirmed);
    EXPECT_FALSE(keys.peek(key));
}

TEST(WindowComforts, ButtonsGoToTheMarkersThePageOrTheGame) {
    struct Case {
        WindowButton button;
        bool down;
        ComfortPage open;
        ButtonUse use;
    };
    const Case cases[] = {
        {WindowButton::middle, true, ComfortPage::none, ButtonUse::hotspots},
        {WindowButton::middle, false, ComfortPage::help, ButtonUse::hotspots},
        {WindowButton::left, true, ComfortPage::none, ButtonUse::game},
        {WindowButton::right, true, ComfortPage::quit, ButtonUse::page},
        {WindowButton::other, true, ComfortPage::quit, ButtonUse::page},
        // The release of the press that closed the page is the game's again.
        {WindowButton::left, false, ComfortPage::quit, ButtonUse::game},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ComfortView view;
        view.page = cases[i].open;
        EXPECT_EQ(buttonUse(view, cases[i].button, cases[i].down), cases[i].use) << "case " << i;
    }
}

TEST(WindowComforts, HotspotsSayWhenTheyChange) {
    ComfortView view;
    EXPECT_TRUE(holdHotspots(view, true));
    EXPECT_TRUE(view.hotspots);
    EXPECT_FALSE(holdHotspots(view, true));
    EXPECT_TRUE(holdHotspots(view, false));
    EXPECT_FALSE(view.hotspots);
}

}  // namespace
}  // namespace zalt::host
