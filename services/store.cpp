/*
 * Plays an app store inside the game: a sheet drawn over the canvas takes the buyer's tap, the
 * settings choose the answer, and approved purchases wait in a JSON file until the game consumes
 * them. Buy either refuses or opens the sheet; its buy button leads through Pay to Approve, which
 * writes the file before it reports. Answers go through ServiceQueue, so the caller's callback
 * does not run inside Buy. The list is read from the file on each call and is not cached in
 * memory.
 */
#include "services/store.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/graphics.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_text.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "services/per_engine.h"
#include "services/service_queue.h"
#include "services/settings.h"

namespace services::store {
namespace {

using engine::Color;
using engine::GameObject;
using Json = nlohmann::json;
namespace ui = engine::ui;

std::filesystem::path PurchasesFile() {
  return engine::storage::DataFolder() / "store_purchases.json";
}

// Entries without a string token and a string product are skipped, and the next Approve or Consume
// then drops them from the file too, because both write back what was read here. File order is
// kept, and Approve appends, which gives the oldest-first order of Unconsumed.
std::vector<Purchase> ReadPurchases() {
  std::vector<Purchase> list;
  const auto j = engine::storage::ReadJsonObjectFile(PurchasesFile());
  if (!j) return list;
  const auto unconsumed = j->find("unconsumed");
  if (unconsumed == j->end() || !unconsumed->is_array()) {
    engine::Log("store_purchases.json is unreadable; the store lists no purchases");
    return list;
  }
  for (const Json& p : *unconsumed)
    if (p.is_object() && p.contains("token") && p["token"].is_string() && p.contains("product") &&
        p["product"].is_string())
      list.push_back({p["token"].get<std::string>(), p["product"].get<std::string>()});
  return list;
}

bool WritePurchases(const std::vector<Purchase>& list) {
  // Made an array from the start: an empty list must be written as [], since a default Json would
  // be written as null, which ReadPurchases rejects as unreadable.
  Json entries = Json::array();
  for (const Purchase& p : list) entries.push_back({{"token", p.token}, {"product", p.product}});
  return engine::storage::WriteFileAtomically(PurchasesFile(),
                                              Json{{"unconsumed", entries}}.dump(2) + "\n");
}

std::string NewToken() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> word;
  char text[32];
  // The prefix has 9 characters and each word is padded to 8 hex digits, so a token is 25
  // characters and its terminator, within the 32 of the buffer.
  std::snprintf(text, sizeof text, "purchase-%08x%08x", word(device), word(device));
  return text;
}

Texts& SheetTexts() {
  // One set of words for the whole process, unlike the sheet reference, which is kept per engine.
  static Texts texts;
  return texts;
}

struct StoreState {
  engine::Ref<GameObject> sheet;
};

StoreState& State() {
  return PerEngine<StoreState>();
}

// The callback may be empty. The purchase stays blank for every result but Approved.
void Answer(const Done& done, Result result, const Purchase& purchase = {}) {
  if (done) done(result, purchase);
}

// The store approves: the purchase is on its list before the game hears of it.
void Approve(const std::string& product, const Done& done) {
  std::vector<Purchase> list = ReadPurchases();
  Purchase purchase{NewToken(), product};
  list.push_back(purchase);
  if (!WritePurchases(list)) {
    engine::Log("Store: the purchase could not be recorded; nothing is charged");
    return Answer(done, Result::Failed);
  }
  engine::Log("Store: " + product + " approved as " + purchase.token);
  // The callback runs from the queue after the record is written; if it never runs, Unconsumed
  // still lists the purchase.
  ServiceQueue::Post([done, purchase] { Answer(done, Result::Approved, purchase); });
}

// The buyer's tap on the sheet's buy button, answered as the settings say.
void Pay(const std::string& product, const Done& done) {
  const StoreSettings& settings = Settings().store;
  // Captures copies, because the sheet and its button are closed before this runs. The outcome is
  // looked up when the delay ends, so a setting changed in the meantime counts.
  ServiceQueue::PostAfter(settings.latency, [product, done] {
    switch (Settings().store.OutcomeOf(product)) {
      case PurchaseOutcome::Approved:
        return Approve(product, done);
      case PurchaseOutcome::PendingThenApproved:
        // The one outcome that calls done twice. With the default figures Pending comes 0.4 s
        // after the tap and the approval is tried 5 s later, at about 5.4 s; if it cannot be
        // recorded, the second answer is Failed.
        Answer(done, Result::Pending);
        ServiceQueue::PostAfter(Settings().store.pendingSeconds,
                                [product, done] { Approve(product, done); });
        return;
      case PurchaseOutcome::Declined:
        return Answer(done, Result::Declined);
      case PurchaseOutcome::Cancelled:
        return Answer(done, Result::Cancelled);
      case PurchaseOutcome::Failed:
      case PurchaseOutcome::Offline:  // the connection went while the sheet was up
        return Answer(done, Result::Failed);
    }
  });
}

void ShowSheet(const std::string& product, const std::string& description, Done done) {
  GameObject& persistent = engine::Engine::Current().persistentRoot();
  ui::Image& shade = ui::AddBox(persistent, "StoreSheet", {0, 0}, engine::platform::kCanvasSize,
                                {0.1f, 0.1f, 0.12f, 0.75f});
  GameObject& sheet = shade.gameObject();
  sheet.SetAsLastSibling();
  State().sheet = &sheet;
  constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
  ui::AddBox(sheet, "Card", {0, -610}, {engine::platform::kCanvasSize.x, 700},
             {0.97f, 0.97f, 0.98f, 1});
  const Texts& texts = SheetTexts();
  ui::AddText(sheet, "StoreTitle", {0, -340}, {960, 90}, texts.title, 48, kInk, true);
  ui::AddText(sheet, "ProductText", {-140, -470}, {640, 100}, description, 54, kInk);
  ui::AddText(sheet, "StorePriceText", {340, -470}, {300, 100}, PriceOf(product), 58, kInk, true);
  // The listeners hold a Ref and look it up when tapped, so closing a sheet that has already gone
  // does nothing.
  engine::Ref<GameObject> sheetRef = &sheet;
  auto close = [sheetRef] {
    if (GameObject* s = sheetRef.get()) engine::Engine::Current().Destroy(*s);
  };
  ui::AddButton(sheet, "StoreBuyButton", {0, -640}, {900, 150}, {0.0f, 0.53f, 0.35f, 1}, texts.buy)
      .AddListener([close, product, done] {
        close();
        Pay(product, done);
      });
  ui::Button& cancel = ui::AddButton(sheet, "StoreCancelButton", {0, -820}, {900, 150},
                                     {0.55f, 0.55f, 0.6f, 1}, texts.cancel);
  cancel.back = true;  // the back key cancels the sheet, as a phone's store does
  cancel.AddListener([close, done] {
    close();
    // Posted, so that the caller's code does not run inside the button's own listener.
    ServiceQueue::Post([done] { Answer(done, Result::Cancelled); });
  });
}

}  // namespace

std::string PriceOf(const std::string& product) {
  const auto& products = Settings().store.products;
  auto it = products.find(product);
  return it == products.end() ? std::string() : it->second.price;
}

bool SheetShowing() {
  GameObject* sheet = State().sheet.get();
  return sheet && !sheet->isDestroyed();
}

// The checks run in order: Offline wins even for an unknown product, which takes the store-wide
// outcome, and an empty price refuses both an unlisted product and one listed without a price. The
// callback is moved only in the branch that returns, so it is still whole for the refusal posted
// at the end.
void Buy(const std::string& product, const std::string& description, Done done) {
  Result refused = Result::Failed;
  if (Settings().store.OutcomeOf(product) == PurchaseOutcome::Offline) {
    refused = Result::Offline;
  } else if (PriceOf(product).empty()) {
    engine::Log("Store: no product " + product);
  } else if (SheetShowing()) {
    engine::Log("Store: a purchase is already open");
  } else {
    return ShowSheet(product, description, std::move(done));
  }
  ServiceQueue::Post([done, refused] { Answer(done, refused); });
}

std::vector<Purchase> Unconsumed() {
  return ReadPurchases();
}

bool Consume(const std::string& token) {
  std::vector<Purchase> list = ReadPurchases();
  // An unknown token removes nothing; the list is still rewritten, and the result tells only
  // whether that write succeeded.
  std::erase_if(list, [&](const Purchase& p) { return p.token == token; });
  return WritePurchases(list);
}

void SetTexts(Texts texts) {
  SheetTexts() = std::move(texts);
}

}  // namespace services::store
