/*
 * Keeps the viewer's answer about personalised adverts and runs the steps that lead to it. Update
 * works out the status, LoadAndShowConsentFormIfRequired opens the form if that status is
 * Required, and the tapped answer goes through Store into memory and consent.json. Update has to
 * finish first, since an Unknown status is answered with an error. Results reach the caller
 * through ServiceQueue rather than from inside the call.
 */
#include "services/consent_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/graphics.h"
#include "engine/platform/network.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_text.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "services/per_engine.h"
#include "services/service_queue.h"
#include "services/settings.h"

namespace services::consent {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

std::filesystem::path ChoiceFile() {
  return engine::storage::DataFolder() / "consent.json";
}

}  // namespace

// Without a readable JSON object the answer is None, with no message from here. An object whose
// "choice" is missing, not a string or another word, such as "maybe", is logged and also counts as
// None.
Choice ChoiceFromFile() {
  auto j = engine::storage::ReadJsonObjectFile(ChoiceFile());
  if (!j) return Choice::None;
  if (auto it = j->find("choice"); it != j->end() && it->is_string()) {
    const std::string& c = it->get_ref<const std::string&>();
    if (c == "accepted") return Choice::Accepted;
    if (c == "declined") return Choice::Declined;
  }
  engine::Log("consent.json is unreadable; consent will be asked again");
  return Choice::None;
}

namespace {

// The choice comes from the file as the state is made, but the status starts Unknown even then, so
// CanRequestAds stays false until Update succeeds or an answer is stored.
struct ConsentState {
  Choice choice = ChoiceFromFile();
  ConsentStatus status = ConsentStatus::Unknown;
  bool underAge = false;
  bool formShowing = false;
};

ConsentState& State() {
  return PerEngine<ConsentState>();
}

// Expects Accepted or Declined: None would be written as "declined". Memory is set before the
// file, so if writing fails the answer still holds for this run.
void Store(Choice choice) {
  ConsentState& s = State();
  s.choice = choice;
  s.status = ConsentStatus::Obtained;
  nlohmann::json j{{"choice", choice == Choice::Accepted ? "accepted" : "declined"}};
  if (!engine::storage::WriteFileAtomically(ChoiceFile(), j.dump() + "\n"))
    engine::Log("The consent choice could not be stored; it will be asked again next time");
  engine::Log(std::string("Consent: the answer kept is ") +
              (choice == Choice::Accepted ? "agreed" : "declined"));
}

// Callers may pass an empty completion; it is simply skipped.
void Complete(const Completion& done, std::optional<FormError> error) {
  if (done) done(std::move(error));
}

// One set of texts for the whole program, read while ShowForm builds the form, so they have to be
// set before it opens.
ConsentForm::Texts& FormTexts() {
  static ConsentForm::Texts texts;
  return texts;
}

void ShowForm(Completion done) {
  State().formShowing = true;
  GameObject& persistent = engine::Engine::Current().persistentRoot();
  ui::Image& shade = ui::AddBox(persistent, "ConsentForm", {0, 0}, engine::platform::kCanvasSize,
                                {0.2f, 0.12f, 0.25f, 0.9f});
  GameObject& form = shade.gameObject();
  form.SetAsLastSibling();
  constexpr Color kInk{0.25f, 0.1f, 0.3f, 1};
  ui::AddBox(form, "Card", {0, 0}, {940, 1200}, {1.0f, 0.95f, 0.98f, 1});
  const ConsentForm::Texts& texts = FormTexts();
  ui::AddText(form, "Title", {0, 480}, {860, 120}, texts.title, 76, kInk, true);
  ui::Text& body = ui::AddText(form, "Body", {0, 60}, {840, 680}, texts.body, 42, kInk);
  body.wrap = true;
  // Both buttons' listeners hold this reference instead of a plain pointer, so the form is looked
  // up again when an answer is tapped.
  engine::Ref<GameObject> formRef = &form;
  auto choose = [formRef, done](Choice choice) {
    if (!State().formShowing) return;  // one choice per form
    // Cleared before anything else, so a second tap on either button finds it false and changes
    // nothing.
    State().formShowing = false;
    Store(choice);
    if (GameObject* f = formRef.get()) engine::Engine::Current().Destroy(*f);
    // Posted, not called from within the tap, so the caller goes on with the answer stored and the
    // form already told to go.
    ServiceQueue::Post([done] { Complete(done, std::nullopt); });
  };
  // The two answers look alike: the same size, colour and words' weight,
  // so that neither is pushed.
  constexpr Color kAnswer{0.45f, 0.3f, 0.6f, 1};
  ui::AddButton(form, "ConsentAcceptButton", {0, -350}, {780, 130}, kAnswer, texts.accept)
      .AddListener([choose] { choose(Choice::Accepted); });
  ui::AddButton(form, "ConsentDeclineButton", {0, -510}, {780, 130}, kAnswer, texts.decline)
      .AddListener([choose] { choose(Choice::Declined); });
}

}  // namespace

std::string FormError::ToString() const {
  return "FormError " + std::to_string(code) + ": " + message;
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Completion done) {
  // Kept at once, before the delay, and so even when the update then fails.
  State().underAge = parameters.TagForUnderAgeOfConsent;
  ServiceQueue::PostAfter(Settings().consent.latency, [done = std::move(done)] {
    ConsentState& s = State();
    const ConsentSettings& settings = Settings().consent;
    // Checked before updateFails, so an unreachable network decides which error is given. Both
    // errors leave the status as it was: an earlier Obtained still stands.
    if (engine::platform::NetworkReachability() == engine::platform::Reachability::NotReachable)
      return Complete(done, FormError{2, "Error making request: the network is unreachable."});
    if (settings.updateFails)
      return Complete(done, FormError{1, "Internal error: consent information unavailable."});
    // A kept answer outranks formRequired: with "declined" on file and a form required, the status
    // is Obtained and no form is asked for.
    s.status = s.choice != Choice::None ? ConsentStatus::Obtained
               : settings.formRequired  ? ConsentStatus::Required
                                        : ConsentStatus::NotRequired;
    Complete(done, std::nullopt);
  });
}

ConsentStatus ConsentInformation::status() {
  return State().status;
}

// Obtained means answered, not agreed: after a refusal adverts may still be requested, and only
// PersonalisedAdsAllowed turns false. Unknown and Required both hold requests back, and the
// setting can do so whatever the status.
bool ConsentInformation::CanRequestAds() {
  ConsentStatus s = State().status;
  return Settings().consent.canRequestAds &&
         (s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired);
}

// No answer counts as a refusal. The status plays no part, so an acceptance from the file holds
// even before Update.
bool ConsentInformation::PersonalisedAdsAllowed() {
  return State().choice == Choice::Accepted;
}
Choice ConsentInformation::StoredChoice() {
  return State().choice;
}
bool ConsentInformation::underAgeOfConsent() {
  return State().underAge;
}

// Replaces any earlier answer, also an acceptance, and sets the status to Obtained, so a later
// LoadAndShowConsentFormIfRequired completes without a form.
void ConsentInformation::DeclineWithoutForm(Completion done) {
  Store(Choice::Declined);
  ServiceQueue::Post([done] { Complete(done, std::nullopt); });
}

// Ignores the status, so an answer already given can be changed. If the form fails to load, the
// earlier choice stays in force.
void ConsentForm::ShowPrivacyOptionsForm(Completion done) {
  if (State().formShowing) {
    ServiceQueue::Post([done] { Complete(done, FormError{5, "The form is already on screen."}); });
    return;
  }
  ServiceQueue::PostAfter(Settings().consent.latency, [done] {
    if (Settings().consent.formFails)
      return Complete(done, FormError{4, "The consent form could not be loaded."});
    ShowForm(done);
  });
}

bool ConsentForm::Showing() {
  return State().formShowing;
}

void ConsentForm::SetTexts(Texts texts) {
  FormTexts() = std::move(texts);
}

void ConsentForm::LoadAndShowConsentFormIfRequired(Completion done) {
  ConsentState& s = State();
  if (s.status == ConsentStatus::Unknown) {
    ServiceQueue::Post([done] {
      Complete(done, FormError{3, "Consent information has not been updated."});
    });
    return;
  }
  // With a form already up this completes without an error and without waiting for its answer,
  // whereas ShowPrivacyOptionsForm reports an error in that case.
  if (s.status != ConsentStatus::Required || s.formShowing) {
    ServiceQueue::Post([done] { Complete(done, std::nullopt); });
    return;
  }
  ServiceQueue::PostAfter(Settings().consent.latency, [done] {
    // Read when the delay is over, not when the form was asked for. On failure the status stays
    // Required, so the caller can try again.
    if (Settings().consent.formFails)
      return Complete(done, FormError{4, "The consent form could not be loaded."});
    ShowForm(done);
  });
}

}  // namespace services::consent
