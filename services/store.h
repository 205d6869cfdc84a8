#pragma once
#include <functional>
#include <string>
#include <vector>

// The stand-in app store: each product's price as the store writes it, a
// purchase through the store's own sheet ("StoreSheet": the product, its
// price, "StoreBuyButton" and "StoreCancelButton"), and the list of approved
// purchases that the game has not yet consumed. That list is the store's
// side of a purchase, kept in "store_purchases.json" in the data folder as a
// real store keeps it on its servers: a purchase approved while the game was
// closed or crashed is still there at the next start. How the store answers
// comes from services::Settings().store.
namespace services::store {

enum class Result { Approved, Pending, Declined, Cancelled, Failed, Offline };

struct Purchase {
  std::string token;  // the store's name for this one purchase
  std::string product;
};

// Pending comes first for a payment that waits, then Approved (or nothing,
// when the game is gone by then: the purchase waits in Unconsumed).
using Done = std::function<void(Result, const Purchase&)>;

// The product's price as the store shows it ("€0.99"); empty for a product
// the store does not sell.
std::string PriceOf(const std::string& product);

// Starts a purchase: the sheet shows `description` and the price, and the
// answer arrives in a later frame. Offline, an unknown product or a sheet
// already open answer without a sheet.
void Buy(const std::string& product, const std::string& description, Done done);
bool SheetShowing();

// The approved purchases not consumed yet, oldest first.
std::vector<Purchase> Unconsumed();
// The game has granted the purchase: the store forgets it. False when that
// could not be stored (the purchase is then listed again next time).
bool Consume(const std::string& token);

// The sheet's words: a real store writes them in the device's language, so
// the game hands this one the words of the language it shows.
struct Texts {
  std::string title = "Test store";
  std::string buy = "Buy";
  std::string cancel = "Cancel";
};
void SetTexts(Texts texts);

}  // namespace services::store
