#pragma once
#include <functional>
#include <optional>
#include <string>

// The stand-in consent service: whether a privacy-consent form is needed, the
// form itself (drawn over the game with two clear choices), the stored
// choice and whether adverts may be requested. How it answers comes from
// services::Settings().consent; the choice is kept in "consent.json" in the
// data folder.
namespace services::consent {

struct FormError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class Choice { None, Accepted, Declined };
// The choice kept in consent.json (read once per run); None when there is
// none or the file cannot be used.
Choice ChoiceFromFile();

using Completion = std::function<void(std::optional<FormError>)>;

class ConsentInformation {
 public:
  // Asks whether a form is needed; the answer arrives in a later frame.
  static void Update(const ConsentRequestParameters& parameters, Completion done);
  static ConsentStatus status();
  static bool CanRequestAds();
  // The player allowed adverts chosen for them; otherwise requests are
  // non-personalised.
  static bool PersonalisedAdsAllowed();
  static Choice StoredChoice();
  // The under-age tag of the last update.
  static bool underAgeOfConsent();
  // No grown-up is there to answer the form ("Not now"): the service keeps
  // the answer as declined, as if the form had been answered so; `done` is
  // called in the next frame.
  static void DeclineWithoutForm(Completion done);
};

class ConsentForm {
 public:
  // What the form says; a real service words it in the device's language,
  // so the game hands this one the words of the language it shows.
  struct Texts {
    std::string title = "For a grown-up";
    std::string body = "This game shows adverts. May it show them?";
    std::string accept = "I agree";
    std::string decline = "I don't agree";
  };
  static void SetTexts(Texts texts);

  // Shows the form "ConsentForm" when the last update said one is needed,
  // and completes once the player has chosen; completes at once (next
  // frame) when none is needed.
  static void LoadAndShowConsentFormIfRequired(Completion done);
  // Shows the form again whatever the status, so that the answer can be
  // changed (from the grown-ups' corner); completes once it is answered.
  static void ShowPrivacyOptionsForm(Completion done);
  // The form is on screen.
  static bool Showing();
};

}  // namespace services::consent
