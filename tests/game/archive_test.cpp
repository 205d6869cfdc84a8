// The archive of saved characters played by taps on the real gameplay
// screen in design mode: storing, listing, renaming, deleting, opening a
// character for editing and storing it back, and every way out of the panel.
#include <string>

#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "game/archives/archive_panels.h"
#include "game/archives/archives_clone.h"
#include "game/archives/archives_dressing.h"
#include "game/state/game_manager.h"
#include "tests/game/gameplay_fixture.h"

namespace {

// Plays whole visits to the archive and compares what the list and popup show with the records in
// memory and in the save file. Open starts a visit, Wear and SaveLook dress and store a look, and
// Rename and Delete work on an entry of the open panel. Two pieces of shared state steer the
// results: deleteIndex says which character the popup stands for, and isCharacterEdit whether a
// store replaces an entry or adds one. Entries are named by their position, so a delete renumbers
// those behind it.
class ArchiveTest : public GamePlayTest {
 protected:
  // Calling this again within a test stands for a new visit: the stored characters remain, while
  // the screen is built anew. The three categories are unlocked so that Wear can put on any of
  // their items.
  void Open() {
    OpenGamePlay(1);
    for (int cat : {Cat(C::hair), Cat(C::shirt), Cat(C::coat)})
      for (auto& item : *dress().ItemList(cat)) item->isLocked = false;
  }
  game::ArchivesClone& list() { return *game::ArchivesClone::Instance; }
  game::GameManager& manager() { return *game::GameManager::Instance; }
  game::ArchivePanels& panels() {
    return *eng().FindAll("ArchivePanels").at(0)->GetComponent<game::ArchivePanels>();
  }
  // Works only for items that are unlocked, which Open sees to for hair, shirt and coat.
  void Wear(C category, int index) {
    dress().SelectedCatagory(Cat(category));  // the category bar may need scrolling to reach it
    TapItem(Cat(category), index);
  }
  // Done, then "Save" on the picture panel, and the store's delay.
  // A look opened from the archive is stored over its saved self once the
  // question is answered yes.
  void SaveLook() {
    // Leaves the archive panel open, so a caller can tap an entry at once but must close the panel
    // before dressing again.
    ASSERT_TRUE(Tap("DoneButton"));
    ASSERT_TRUE(Tap("SaveToArchiveButton"));
    // The question comes up only for a look opened from the archive, so the same helper serves
    // first stores and replacements.
    if (Shown("ReplaceConfirmPopup")) {
      ASSERT_TRUE(Tap("ReplaceConfirmPopup/ConfirmButton"));
    }
    Advance(0.4f);
  }
  // Delete on the entry popup, and yes to its question.
  void Delete() {
    ASSERT_TRUE(Tap("DeleteButton"));
    ASSERT_TRUE(Tap("DeleteConfirmPopup/ConfirmButton"));
  }
  void SaveLookWithHair(int hair) {
    Wear(C::hair, hair);
    SaveLook();
    ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
  }
  // Needs the archive panel open. It returns without waiting out the rename's delay, so a test
  // that depends on what follows the rename must advance the clock itself.
  void Rename(int entry, const std::string& name) {
    ASSERT_TRUE(Tap("ArchiveEntry" + std::to_string(entry)));
    list().nameInputfield->SetText(name);
    ASSERT_TRUE(Tap("RenameButton"));
  }
  int EntryCount() { return static_cast<int>(list().archiveList.size()); }
  nlohmann::json Saved(int k) { return SaveFile()["Characters"][k]; }
  // The record in memory, where Saved reads the file; checking both catches a change that has
  // reached only one of them.
  game::CharacterElements& Stored(int k) { return *data().Characters[k]; }
};

TEST_F(ArchiveTest, DeletingTheSecondOfThreeLeavesTheFirstAndThirdInTheirNewPlaces) {
  Open();
  // Entries 0, 1 and 2 now hold hair 1, 2 and 3, so deleting entry 1 must leave hair 1 and 3.
  for (int hair : {1, 2, 3}) SaveLookWithHair(hair);
  ASSERT_TRUE(Tap("ArchiveButton"));
  ASSERT_EQ(EntryCount(), 3);
  ASSERT_TRUE(Tap("ArchiveEntry1"));
  EXPECT_TRUE(Shown("EditPopup"));
  Delete();
  Frames(1);
  ASSERT_EQ(EntryCount(), 2);
  EXPECT_EQ(SaveFile()["Characters"].size(), 2u);
  EXPECT_FALSE(Shown("EditPopup"));
  const int expectedHair[] = {1, 3};
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(Tap("ArchiveEntry" + std::to_string(k)));
    // The former entry 2 must now answer to the name ArchiveEntry1 and select index 1. If it kept
    // its old index, the next rename or delete would miss its character.
    EXPECT_EQ(manager().deleteIndex, k);
    EXPECT_EQ(list().popPrefab->hair->sprite, list().popPrefab->hairSprites[expectedHair[k]]) << k;
    EXPECT_EQ(Saved(k)["hairIndex"], expectedHair[k]);
    ASSERT_TRUE(Tap("EditPopup/CloseButton"));
  }
  // A store right after a delete lands at the end, listed once.
  ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
  SaveLookWithHair(4);
  EXPECT_EQ(EntryCount(), 3);
  EXPECT_EQ(Saved(2)["hairIndex"], 4);
  EXPECT_TRUE(SaveFile()["isCharacterAvailable"]);
}

TEST_F(ArchiveTest, TheNoLooksNoticeShowsWhileTheArchiveIsEmpty) {
  Open();
  ASSERT_TRUE(Tap("ArchiveButton"));
  EXPECT_TRUE(Shown("AvatarNoExistPopup"));
  ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
  // The notice has to follow the list both ways: the first store removes it, and deleting that
  // only look brings it back without the panel being reopened.
  SaveLook();
  EXPECT_FALSE(Shown("AvatarNoExistPopup"));
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  Delete();
  EXPECT_TRUE(Shown("AvatarNoExistPopup"));
  EXPECT_TRUE(SaveFile()["isCharacterAvailable"]);  // once set, never cleared
}

TEST_F(ArchiveTest, AFirstStoreWithThePanelNeverOpenedIsListedOnceAfterTheSavedOnes) {
  Open();
  SaveLookWithHair(1);
  SaveLookWithHair(2);
  Open();  // a new visit: the entries are built from the file, the panel never opened
  Wear(C::hair, 3);
  // Two entries come from the file and the third from this store. Were the new look both added to
  // the list and picked up again from the data, the count would be 4.
  SaveLook();
  Frames(2);
  ASSERT_EQ(EntryCount(), 3);
  EXPECT_EQ(SaveFile()["Characters"].size(), 3u);
  ASSERT_TRUE(Tap("ArchiveEntry2"));
  EXPECT_EQ(list().popPrefab->hair->sprite, list().popPrefab->hairSprites[3]);
}

TEST_F(ArchiveTest, ANameSurvivesTheNextDrawingAndStoringTheCharacterBack) {
  Open();
  SaveLookWithHair(2);
  ASSERT_TRUE(Tap("ArchiveButton"));
  Rename(0, "Rosie");
  EXPECT_EQ(Saved(0)["archiveName"], "Rosie");
  EXPECT_TRUE(Saved(0)["nameAvailableTrue"]);
  EXPECT_EQ(list().archiveList[0]->archiveName->text, "Rosie");
  // Tapping the entry again draws the popup anew, so the name has to come from the record and not
  // from what was left in the field.
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  EXPECT_EQ(list().popPrefab->nameOfArchive->text, "Rosie");
  EXPECT_EQ(list().nameInputfield->text(), "Rosie");
  // Open it, change it, store it back: the same entry, the same name.
  ASSERT_TRUE(Tap("EditButton"));
  EXPECT_TRUE(manager().isCharacterEdit);
  // Opening for editing loads the saved look onto the doll. The coat is then added on top of it,
  // so the stored result must have both the coat and hair 2.
  EXPECT_TRUE(record().hairTrue);
  EXPECT_EQ(record().hairIndex, 2);
  Wear(C::coat, 1);
  SaveLook();
  ASSERT_EQ(SaveFile()["Characters"].size(), 1u);
  EXPECT_EQ(Saved(0)["archiveName"], "Rosie");
  EXPECT_TRUE(Saved(0)["coatTrue"]);
  EXPECT_EQ(Saved(0)["hairIndex"], 2);
  EXPECT_EQ(list().archiveList[0]->archiveName->text, "Rosie");
}

TEST_F(ArchiveTest, AnOpenedFlippedCharacterKeepsItsFacingAndIsMirroredInItsEntryOnly) {
  Open();
  ASSERT_TRUE(Tap("FlipButton"));
  SaveLookWithHair(1);
  Open();
  ASSERT_TRUE(Tap("ArchiveButton"));
  Frames(6);  // the entry draws at its first frame; its turn takes 0.05 s
  engine::GameObject& entryDoll =
      *list().archiveList[0]->gameObject().GetComponent<game::ArchivesDressing>()->character;
  // A negative x scale means mirrored. The entry shows the flip while the popup draws the same
  // character unmirrored, so the sign must not carry over from one to the other.
  EXPECT_LT(entryDoll.localScale.x, 0);
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  EXPECT_GT(list().popPrefab->character->localScale.x, 0);
  ASSERT_TRUE(Tap("EditButton"));
  Frames(2);
  EXPECT_TRUE(record().isCharacterFlip);
  // The doll on the dressing screen is mirrored again, and storing it without touching the flip
  // button must keep the flag.
  EXPECT_LT(screen().character->localScale.x, 0);
  SaveLook();
  EXPECT_TRUE(Saved(0)["isCharacterFlip"]);
}

TEST_F(ArchiveTest, ALookSavedWhileEditingReplacesTheEntryUntilTheEditEnds) {
  Open();
  SaveLookWithHair(1);
  SaveLookWithHair(2);
  ASSERT_TRUE(Tap("ArchiveButton"));
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  ASSERT_TRUE(Tap("EditButton"));
  Wear(C::hair, 3);
  SaveLook();
  ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
  // If the first store had ended the edit, this one would add a third character instead of writing
  // entry 0 again.
  SaveLook();  // again, after going back to dressing: still the same entry
  ASSERT_EQ(SaveFile()["Characters"].size(), 2u);
  EXPECT_EQ(Saved(0)["hairIndex"], 3);
  // Leaving for a new look ends the edit: the next save adds a character.
  ASSERT_TRUE(Tap("NewLookButton"));
  Frames(2);
  EXPECT_FALSE(manager().isCharacterEdit);
  // Open did its unlocking before the new look was begun, so the hair is unlocked again for Wear.
  for (auto& item : *dress().ItemList(Cat(C::hair))) item->isLocked = false;
  Wear(C::hair, 4);
  SaveLook();
  // The two characters from before plus the new one make 3, with the new one last at index 2.
  ASSERT_EQ(SaveFile()["Characters"].size(), 3u);
  EXPECT_EQ(Saved(2)["hairIndex"], 4);
}

// The stored character and the look being dressed must be separate records. If an exit left them
// sharing one, the coat and hair 3 put on afterwards would show up in the archive without any
// save.
TEST_F(ArchiveTest, NoLaterDressingChangesAStoredCharacterWhicheverWayThePanelIsLeft) {
  for (const char* exit : {"close", "edit", "rename then close", "new look"}) {
    SCOPED_TRACE(exit);
    const std::string way = exit;
    // Each way out starts with an empty archive, so index 0 is the look stored in this round.
    game::Tarvin_SaveLoad::DeleteProgress();
    Open();
    Wear(C::hair, 2);
    SaveLook();
    if (way == "close") {
      ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
    } else if (way == "edit") {
      ASSERT_TRUE(Tap("ArchiveEntry0"));
      ASSERT_TRUE(Tap("EditButton"));
    } else if (way == "rename then close") {
      Rename(0, "Kim");
      // Longer than the rename's 0.5 s delay, so whatever it does at its end has happened before
      // the panel closes.
      Advance(0.6f);
      ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
    } else {
      ASSERT_TRUE(Tap("NewLookButton"));
      Frames(2);
      for (auto& item : *dress().ItemList(Cat(C::coat))) item->isLocked = false;
      for (auto& item : *dress().ItemList(Cat(C::hair))) item->isLocked = false;
    }
    Wear(C::coat, 1);
    Wear(C::hair, 3);
    // Memory is checked as well as the file: a shared record would change here at once, while the
    // file would show it only after the next save.
    EXPECT_FALSE(Stored(0).coatTrue);
    EXPECT_EQ(Stored(0).hairIndex, 2);
    EXPECT_FALSE(Saved(0)["coatTrue"]);
    EXPECT_EQ(Saved(0)["hairIndex"], 2);
  }
}

TEST_F(ArchiveTest, ALongListBuildsTheEntriesInViewAndKeepsEveryPositionAfterADelete) {
  Open();
  // The records are pushed straight into the data, past the store that normally sets this flag, so
  // it is set by hand.
  data().isCharacterAvailable = true;
  for (int k = 0; k < 40; ++k) {
    auto look = std::make_shared<game::CharacterElements>();
    look->hairTrue = true;
    look->hairIndex = k % 4;
    look->nameAvailableTrue = true;
    look->archiveName = "Look " + std::to_string(k);
    data().Characters.push_back(look);
  }
  game::SaveGame();
  Open();
  ASSERT_TRUE(Tap("ArchiveButton"));
  // Only entries in view exist as objects, so in a long list archiveList.size() is not the number
  // of characters, and Entry gives null for a position that has not been scrolled to.
  EXPECT_LE(list().archiveList.size(), 18u);  // the rows in view
  EXPECT_EQ(list().Entry(30), nullptr);
  ASSERT_TRUE(Tap("ArchiveEntry30"));  // scrolled to
  EXPECT_EQ(list().popPrefab->nameOfArchive->text, "Look 30");
  EXPECT_EQ(list().popPrefab->hair->sprite, list().popPrefab->hairSprites[30 % 4]);
  Delete();
  Frames(1);
  ASSERT_EQ(SaveFile()["Characters"].size(), 39u);
  ASSERT_FALSE(list().archiveList.empty());
  for (const auto& info : list().archiveList) {
    const std::string& name = info->gameObject().name();
    // Which entries exist depends on the scroll position, so each one's place is taken from its
    // own name. Places below 30 keep their look and later ones move up by one: ArchiveEntry29
    // still shows Look 29, and ArchiveEntry30 now shows Look 31.
    const int k = std::stoi(name.substr(std::string("ArchiveEntry").size()));
    EXPECT_EQ(info->archiveName->text, "Look " + std::to_string(k < 30 ? k : k + 1)) << name;
  }
  ASSERT_TRUE(Tap("ArchiveEntry30"));
  EXPECT_EQ(manager().deleteIndex, 30);
  EXPECT_EQ(list().popPrefab->nameOfArchive->text, "Look 31");
  ASSERT_TRUE(Tap("EditPopup/CloseButton"));
  // Scrolling back makes the top entries again, and they must be filled for their new place and
  // not keep the look they showed further down.
  ASSERT_TRUE(Tap("ArchiveEntry0"));  // back at the top
  EXPECT_EQ(list().popPrefab->nameOfArchive->text, "Look 0");
}

TEST_F(ArchiveTest, APausedClockHoldsTheStoreUntilTimeRunsAgain) {
  Open();
  Wear(C::hair, 2);
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("SaveToArchiveButton"));
  // The pause comes after the save tap, so the store is already waiting. Its delay must run on
  // this clock: two seconds of paused frames store nothing, and 0.4 s after the resume completes
  // it.
  eng().clock().Pause();  // as an interstitial's pacing overlay does for its two seconds
  Advance(2);
  EXPECT_EQ(SaveFile()["Characters"].size(), 0u);
  eng().clock().Resume();
  Advance(0.4f);
  ASSERT_EQ(SaveFile()["Characters"].size(), 1u);
  EXPECT_EQ(Saved(0)["hairIndex"], 2);
}

// ---- the faults mended ----

TEST_F(ArchiveTest, AnExitWithinTheStoreDelayStillStoresTheLookAsItWasAtTheTap) {
  for (const char* exit : {"ArchivePanel/CloseButton", "NewLookButton"}) {
    SCOPED_TRACE(exit);
    game::Tarvin_SaveLoad::DeleteProgress();
    Open();
    Wear(C::hair, 2);
    ASSERT_TRUE(Tap("DoneButton"));
    ASSERT_TRUE(Tap("SaveToArchiveButton"));
    // No time passes between the save tap and the exit, so the store is still pending here. The
    // new look button also clears the doll, so a store that read the doll only when its delay
    // ended would save an empty look.
    ASSERT_TRUE(Tap(exit));
    Advance(0.5f);
    // Exactly one: the exit must neither lose the pending store nor let it run a second time.
    ASSERT_EQ(SaveFile()["Characters"].size(), 1u);
    EXPECT_TRUE(Saved(0)["hairTrue"]);
    EXPECT_EQ(Saved(0)["hairIndex"], 2);
    EXPECT_TRUE(Saved(0)["bgColorTrue"]);
  }
}

TEST_F(ArchiveTest, AnEditOpenedWithinTheRenamesDelayKeepsItsRecord) {
  Open();
  Wear(C::hair, 3);
  SaveLook();
  Rename(0, "Ada");
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  ASSERT_TRUE(Tap("EditButton"));  // within 0.5 s of the rename
  // Carries the clock past the end of the rename's delay while the edit is open. The delayed step
  // must not reset the record that the edit has just loaded, or the next store would overwrite the
  // entry with an empty look.
  Advance(0.6f);
  EXPECT_TRUE(record().hairTrue);
  EXPECT_EQ(record().hairIndex, 3);
  SaveLook();
  EXPECT_TRUE(Saved(0)["hairTrue"]);
  EXPECT_EQ(Saved(0)["hairIndex"], 3);
  EXPECT_EQ(Saved(0)["archiveName"], "Ada");
}

TEST_F(ArchiveTest, OpeningAMissingCharacterChangesNothing) {
  Open();
  SaveLookWithHair(1);
  // Only index 0 exists, so 5 is past the end, as an index left over from a longer list would be.
  manager().deleteIndex = 5;
  auto before = game::Tarvin_SaveLoad::Instance->char_loaded;
  engine::LogCapture log;
  panels().editCharacter();
  EXPECT_FALSE(manager().isCharacterEdit);
  EXPECT_EQ(game::Tarvin_SaveLoad::Instance->char_loaded, before);
  EXPECT_TRUE(log.Contains("no saved character 5"));
  // Nor do rename and delete.
  list().nameEdit();
  // Both calls go by the same deleteIndex, still 5, so neither may touch the one character there
  // is.
  list().archiveDelete();
  EXPECT_EQ(SaveFile()["Characters"].size(), 1u);
}

TEST_F(ArchiveTest, TheEditEndsWhenTheScreenOpensAgainAndAfterADelete) {
  Open();
  SaveLookWithHair(1);
  SaveLookWithHair(2);
  ASSERT_TRUE(Tap("ArchiveButton"));
  ASSERT_TRUE(Tap("ArchiveEntry1"));
  ASSERT_TRUE(Tap("EditButton"));
  ASSERT_TRUE(manager().isCharacterEdit);
  // The index of the edited entry is still around after this, so the edit flag has to be cleared
  // for the store below to add a third character and not replace one.
  Open();  // back by another way (the home button, a contest...)
  EXPECT_FALSE(manager().isCharacterEdit);
  Wear(C::hair, 3);
  SaveLook();
  EXPECT_EQ(SaveFile()["Characters"].size(), 3u);

  ASSERT_TRUE(Tap("ArchiveEntry0"));
  ASSERT_TRUE(Tap("EditButton"));
  // The archive is opened with the edit still running, and the very entry being edited is deleted:
  // 3 characters become 2.
  ASSERT_TRUE(Tap("ArchiveButton"));
  ASSERT_TRUE(Tap("ArchiveEntry0"));
  Delete();
  EXPECT_FALSE(manager().isCharacterEdit);
  ASSERT_TRUE(Tap("ArchivePanel/CloseButton"));
  SaveLook();
  // 2 + 1 = 3. Had the edit survived the delete, this store would have gone over the character
  // that moved up into place 0, and the count would have stayed at 2.
  EXPECT_EQ(SaveFile()["Characters"].size(), 3u);  // added, not put over another
}

TEST_F(ArchiveTest, TypedNamesAreKeptWholeAndInvalidBytesReloadAsReplacementCharacters) {
  Open();
  SaveLookWithHair(1);
  ASSERT_TRUE(Tap("ArchiveButton"));
  const std::string longName(2000, 'x');
  // Characters of two and four bytes and a length of over 2000 bytes: a name cut at a fixed size
  // or inside a character would not compare equal.
  Rename(0, "Zoë \xF0\x9F\x8C\xB8 " + longName);
  EXPECT_EQ(Saved(0)["archiveName"], "Zoë \xF0\x9F\x8C\xB8 " + longName);
  // FF never occurs in UTF-8, and C3 opens a two-byte character that the end of the name cuts off.
  // Each becomes one replacement character, EF BF BD, once the name has been through the file.
  Rename(0, "Ann\xFF\xC3");
  Open();
  EXPECT_EQ(Stored(0).archiveName, "Ann\xEF\xBF\xBD\xEF\xBF\xBD");
  // The valid three-byte character stays. ED A0 80 encodes a surrogate and C0 AF is an overlong
  // form, both forbidden in UTF-8, and replacement goes byte by byte: three marks for the first,
  // two for the second.
  EXPECT_EQ(engine::ui::ValidUtf8("ok \xE2\x82\xAC \xED\xA0\x80 \xC0\xAF"),
            "ok \xE2\x82\xAC \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD");
}

// ---- what cannot be undone asks first ----

// Delete shows the look and asks; only a yes deletes it.
TEST_F(ArchiveTest, DeletingALookAsksFirstAndOnlyAYesDeletesIt) {
  struct Case {
    const char* answer;
    // Whether the answer should remove the look; the expected counts and the state of the edit
    // popup below follow from it.
    bool deleted;
  };
  const Case cases[] = {{"DeleteConfirmPopup/KeepButton", false},
                        {"DeleteConfirmPopup/CloseButton", false},
                        {"DeleteConfirmPopup/ConfirmButton", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answer);
    game::Tarvin_SaveLoad::DeleteProgress();
    Open();
    SaveLookWithHair(1);
    SaveLookWithHair(3);
    ASSERT_TRUE(Tap("ArchiveButton"));
    ASSERT_TRUE(Tap("ArchiveEntry1"));
    ASSERT_TRUE(Tap("DeleteButton"));
    ASSERT_TRUE(Shown("DeleteConfirmPopup"));
    EXPECT_EQ(SaveFile()["Characters"].size(), 2u);  // nothing gone yet
    auto& preview =
        *eng().FindAll("DeleteConfirmPopup/Preview").at(0)->GetComponent<game::ArchivesDressing>();
    // Entry 1 was stored with hair 3, so a preview drawn from the first entry, with hair 1, would
    // fail here.
    EXPECT_EQ(preview.hair->sprite, preview.hairSprites[3]);  // the look it is about
    EXPECT_EQ(eng()
                  .FindAll("DeleteConfirmPopup/QuestionText")
                  .at(0)
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "Delete this look?");
    ASSERT_TRUE(Tap(k.answer));
    Frames(1);
    EXPECT_FALSE(Shown("DeleteConfirmPopup"));
    // After a no, the entry's popup is still there to go on with; after a yes it has to go, since
    // its character no longer exists.
    EXPECT_EQ(Shown("EditPopup"), !k.deleted);
    EXPECT_EQ(EntryCount(), k.deleted ? 1 : 2);
    ASSERT_EQ(SaveFile()["Characters"].size(), k.deleted ? 1u : 2u);
    // Holds for all three answers, and after a yes it shows that the right one of the two was
    // deleted.
    EXPECT_EQ(Saved(0)["hairIndex"], 1);
  }
}

// A look opened from the archive and changed is stored over the saved one
// only after a yes; "Keep it" leaves the saved look as it was.
TEST_F(ArchiveTest, StoringAChangedLookOverTheSavedOneAsksFirst) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "changed" : "kept");
    game::Tarvin_SaveLoad::DeleteProgress();
    Open();
    SaveLookWithHair(1);
    ASSERT_TRUE(Tap("ArchiveButton"));
    ASSERT_TRUE(Tap("ArchiveEntry0"));
    ASSERT_TRUE(Tap("EditButton"));
    // The doll now wears hair 4 while the record still has hair 1, which lets the preview and the
    // final check tell the two apart.
    Wear(C::hair, 4);
    ASSERT_TRUE(Tap("DoneButton"));
    ASSERT_TRUE(Tap("SaveToArchiveButton"));
    ASSERT_TRUE(Shown("ReplaceConfirmPopup"));
    auto& preview =
        *eng().FindAll("ReplaceConfirmPopup/Preview").at(0)->GetComponent<game::ArchivesDressing>();
    EXPECT_EQ(preview.hair->sprite, preview.hairSprites[1]);  // the saved look, before the change
    ASSERT_TRUE(Tap(yes ? "ReplaceConfirmPopup/ConfirmButton" : "ReplaceConfirmPopup/KeepButton"));
    // Outlasts the store's delay for both answers, so a store wrongly started by the no would be
    // in the file by now.
    Advance(0.5f);
    EXPECT_FALSE(Shown("ReplaceConfirmPopup"));
    EXPECT_EQ(Shown("PicturePanel"), !yes);  // kept: back where she was
    ASSERT_EQ(SaveFile()["Characters"].size(), 1u);
    EXPECT_EQ(Saved(0)["hairIndex"], yes ? 4 : 1);
  }
}

}  // namespace
