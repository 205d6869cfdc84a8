// The game in another language, played through the app: a contest from the
// consent scene to the reward with the system set to Spanish, a fashion show
// in Spanish, French and German, and the language changed in the settings,
// shown at once and kept for the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/words_on_keys.h"

namespace {

// Labels whose texts are names, which no language translates.
bool ShowsAName(const engine::GameObject& label) {
  return label.name() == "OpponentNameText" || label.name() == "RivalNameText";
}

class LanguagePlayTest : public testing_support::AppScriptTest {
 protected:
  explicit LanguagePlayTest(const char* locale, bool services = false)
      : AppScriptTest(11, services), locale_(locale) {}

  // The shown labels of the screen that hold words but are on no key of the
  // strings table, so would stay in English. The advert network's views are
  // the advertisers' words, not the game's.
  std::vector<std::string> UnkeyedTexts() {
    std::vector<std::string> found;
    engine::Engine& e = game->engine();
    for (engine::GameObject* root : {e.sceneRoot(), &e.persistentRoot()})
      for (engine::ui::Text* label : root->GetComponentsInChildren<engine::ui::Text>()) {
        const engine::GameObject& g = label->gameObject();
        if (g.Path().rfind("DontDestroyOnLoad/Adverts/", 0) == 0) continue;
        if (testing_support::HasWords(label->text) && !ShowsAName(g) &&
            !testing_support::OnAKey(*label))
          found.push_back(g.Path() + " \"" + label->text + "\"");
      }
    return found;
  }

  // A fashion show from the menu to the judges' why page, every screen's
  // words in the language, the card's title as `cardTitle` gives it.
  void PlayAShow(const std::string& cardTitle) {
    ASSERT_EQ(Play("wait 5.3\ntap ShowModeButton\nwait 5.3\n"
                   "expect-text ThemeCard/Title " +
                   cardTitle + "\n"),
              "");
    EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
    ASSERT_EQ(Play("tap ThemeCard/DressButton\ntap DiceButton\nwait 0.5\ntap WalkButton\n"
                   "wait 15\nexpect PodiumButton shown\n"),
              "");
    EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
    ASSERT_EQ(Play("tap PodiumButton\nwait 1.5\nexpect ShowResultPanel shown\n"), "");
    EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
    ASSERT_EQ(Play("tap WhyButton\nexpect ShowWhyPanel shown\n"), "");
    EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
  }

  nlohmann::json Prefs() {
    std::ifstream in(data.path() / "prefs.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }

 private:
  testing_support::ScopedLocale locale_;
};

class SpanishPlayTest : public LanguagePlayTest {
 protected:
  SpanishPlayTest() : LanguagePlayTest("es_ES.UTF-8") {}
};

TEST_F(SpanishPlayTest, AContestFromTheConsentSceneToTheRewardInSpanish) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "expect-text ContestModeButton/Text Concurso\n"
                 "expect-text DesignModeButton/Text Diseñar\n"
                 "expect-text SettingPanel/Title Ajustes\n"
                 "expect-text ExitPanel/ConfirmButton/Text Sí\n"),
            "");
  EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
  ASSERT_EQ(Play("tap ContestModeButton\n"
                 "wait 0.2\n"
                 "expect-text Loading/Canvas/LoadingText Cargando…\n"
                 "wait 5.1\n"
                 "expect Character shown\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"
                 "tap Category_blushon\n"
                 "tap Item_blushon_2\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/Title Abrir con monedas\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/BuyButton/Text Comprar\n"
                 "tap ItemUnlockWithCoinOrVideoPopup/BuyButton\n"
                 "tap DoneButton\n"
                 "expect-text SubmitPopup/Title ¿Todo listo para el concurso?\n"
                 "expect-text SubmitButton/Text ¡Vamos!\n"
                 "expect-text SubmitPopup/BackButton/Text Volver\n"),
            "");
  EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
  ASSERT_EQ(Play("tap SubmitButton\n"
                 "wait 0.5\n"
                 "expect VsPanel shown\n"
                 "expect-text VsPanel/PlayerNameText Tú\n"
                 "wait 16\n"
                 "expect LevelCompletePanel shown\n"
                 "expect-text NoThanksButton/Text No, gracias\n"
                 "expect-text LevelCompletePanel/VideoButton/Text Vídeo\n"
                 "expect-text RibbonText ¡Has ganado!\n"
                 "expect-text TryAgainText ¡Casi! Prueba otra vez\n"
                 "tap WhyButton\n"
                 "expect-text ScoreExplainedPanel/Title ¿Por qué estos puntos?\n"
                 "expect-text Group0/PlayerPoints Tú: 0\n"
                 "expect-text ScoreExplainedPanel/Tip ¡Añade un vestido: +6!\n"),
            "");
  EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
  // Nothing the player did depends on the language: the save reads as in English.
  EXPECT_FALSE(Prefs().contains("Language"));  // the locale chose, the player did not
}

TEST_F(SpanishPlayTest, AFashionShowInSpanish) {
  PlayAShow("El desfile de hoy");
  ASSERT_EQ(Play("expect-text ShowWhyPanel/Title ¿Por qué estas estrellas?\n"
                 "expect-text ShowWhyPanel/Judge1/AboutText Los colores\n"),
            "");
}

class FrenchPlayTest : public LanguagePlayTest {
 protected:
  FrenchPlayTest() : LanguagePlayTest("fr_FR.UTF-8") {}
};

TEST_F(FrenchPlayTest, AFashionShowInFrench) {
  PlayAShow("Le défilé du jour");
}

class GermanPlayTest : public LanguagePlayTest {
 protected:
  GermanPlayTest() : LanguagePlayTest("de_DE.UTF-8") {}
};

TEST_F(GermanPlayTest, AFashionShowInGerman) {
  PlayAShow("Die Show von heute");
}

// The gallery's picker, which stands in for the system's, speaks the game's
// language too.
TEST_F(SpanishPlayTest, TheGallerysPickerSpeaksSpanish) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap PicturePanel/AlbumButton\n"
                 "tap PickPictureButton\n"
                 "expect-text GalleryPicker/Title Elige una foto\n"
                 "expect-text GalleryPicker/EmptyText Aún no hay fotos\n"
                 "expect-text GalleryPicker/CloseButton Cancelar\n"),
            "");
}

// A first start meets the consent service's form, which speaks the game's
// language too, behind the grown-up check (asked 12 x 7 of the script).
class SpanishFirstStartPlayTest : public LanguagePlayTest {
 protected:
  SpanishFirstStartPlayTest() : LanguagePlayTest("es_ES.UTF-8", true) {
    std::ofstream(data.path() / "services.json")
        << R"({"grownUpCheck": {"first": 12, "second": 7}})";
  }
};

TEST_F(SpanishFirstStartPlayTest, TheConsentFormAsksInSpanish) {
  ASSERT_EQ(Play("wait 2\n"
                 "expect-text ConsentGrownUpPanel/Title Para un adulto\n"
                 "expect-text ConsentNotNowButton/Text Ahora no\n"
                 "tap ConsentGrownUpButton\n"
                 "tap GrownUpAnswerField\n"
                 "type 84\n"
                 "tap GrownUpConfirmButton\n"
                 "wait 0.5\n"
                 "expect ConsentForm shown\n"
                 "expect-text ConsentForm/Title Para un adulto\n"
                 "expect-text ConsentAcceptButton/Text Sí, de acuerdo\n"
                 "expect-text ConsentDeclineButton/Text No estoy de acuerdo\n"
                 "tap ConsentDeclineButton\n"
                 "wait 5.5\n"
                 "expect-text ContestModeButton/Text Concurso\n"),
            "");
}

class ChangingLanguagePlayTest : public LanguagePlayTest {
 protected:
  ChangingLanguagePlayTest() : LanguagePlayTest("C") {}
};

TEST_F(ChangingLanguagePlayTest, TheSettingsChangeTheLanguageAtOnceAndTheNextRunKeepsIt) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "expect-text ContestModeButton/Text Contest\n"
                 "tap SettingsButton\n"
                 "expect-text LanguageButton/Text English\n"
                 "tap LanguageButton\n"
                 // The list names each language in its own words.
                 "expect LanguagePanel shown\n"
                 "expect-text Language0Button/Text English\n"
                 "expect-text Language1Button/Text Deutsch\n"
                 "expect-text Language2Button/Text Español\n"
                 "expect-text Language3Button/Text Français\n"
                 "tap Language1Button\n"
                 // One tap: the list closes, the button names the language,
                 // and the whole screen, the menu under the popup too, follows.
                 "expect LanguagePanel hidden\n"
                 "expect-text LanguageButton/Text Deutsch\n"
                 "expect-text SettingPanel/Title Einstellungen\n"
                 "expect-text ContestModeButton/Text Wettbewerb\n"
                 "expect-text Day3/DayText Tag 3\n"
                 "tap LanguageButton\n"
                 "expect-text Language2Button/Text Español\n"
                 "expect-text LanguagePanel/Title Sprachen\n"
                 "tap Language3Button\n"
                 "expect-text LanguageButton/Text Français\n"
                 "expect-text SettingPanel/Title Réglages\n"
                 "expect-text ContestModeButton/Text Concours\n"
                 "tap SettingPanel/CloseButton\n"
                 "expect SettingPanel hidden\n"),
            "");
  EXPECT_EQ(UnkeyedTexts(), std::vector<std::string>());
  EXPECT_EQ(Prefs()["Language"], "fr");
  // The menu's settings have no home button: it would only load the menu again.
  EXPECT_TRUE(game->engine().FindAll("SettingPanel/HomeButton", true).empty());

  // The next run speaks French although the locale says nothing of it.
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\n"
                 "expect-text ContestModeButton/Text Concours\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "expect-text ResetItemsPopup/Title Tout recommencer\u00a0?\n"),
            "");
}

}  // namespace
