// SPDX-License-Identifier: GPL-3.0-or-later
// The state file that the editor has open, as one store: every value that the window shows, the
// file that a save writes, and what the editor last saw in that file. The window writes into it
// as the player types, and renders from it whenever a load or a save replaces its values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "state/character_record.h"
#include "state/kept_regions.h"
#include "state/state_head.h"
#include "state/state_image.h"

namespace vexlorn {

class StateDocument {
  public:
    // Hears, once per load or save, that the values, the file or what is known of it were replaced,
    // also when the routine failed part way: the window renders every box from the document then.
    using Listener = std::function<void()>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Whether a Load was confirmed: its file is the one that a save writes, even when reading it failed.
    bool HasFile() const { return hasFile_; }
    const std::filesystem::path& File() const { return file_; }
    // What the editor last saw in the file, for a save's check.
    const KeptRegions& Seen() const { return seen_; }

    const StateImage& Values() const { return values_; }
    const CharacterRecord& Character(int number) const { return values_.character(number); }
    std::uint8_t ItemId(int slot) const { return values_.ItemIds.at(Index(slot)); }
    std::uint8_t ItemAmount(int slot) const { return values_.ItemAmounts.at(Index(slot)); }
    std::uint8_t CPoints() const { return values_.CPoints; }
    std::int32_t Money() const { return values_.Money; }
    // Whether a save makes every job available; kept across loads, as its box is.
    bool HaveAllJobs() const { return haveAllJobs_; }

    // The window shows every value inside its box's range, and a save writes what the window shows: so
    // the document brings a value into range as the window comes to show it. The party's values at
    // every load and save (the window shows them then), a character's values when the page shows that
    // character; a character that was never shown keeps its values as the file has them.
    void BringPartyIntoRange();
    void BringCharacterIntoRange(int number);

    // The player's edits, as the window's boxes take them.
    // Runs `edit` on the record of character `number` (1..4), in place.
    template <typename Edit> void EditCharacter(int number, Edit&& edit) { edit(values_.character(number)); }
    void SetItemId(int slot, std::uint8_t id) { values_.ItemIds.at(Index(slot)) = id; }
    void SetItemAmount(int slot, std::uint8_t amount) { values_.ItemAmounts.at(Index(slot)) = amount; }
    void SetCPoints(std::uint8_t cPoints) { values_.CPoints = cPoints; }
    void SetMoney(std::int32_t money) { values_.Money = money; }
    void SetHaveAllJobs(bool checked) { haveAllJobs_ = checked; }

    // Held by a load or a save for as long as it replaces what the document holds; the listener hears of
    // it when the last one ends, whichever way the routine ends.
    class Replacing {
      public:
        explicit Replacing(StateDocument& document) : document_(document) { ++document_.replacing_; }
        ~Replacing() {
            if (--document_.replacing_ == 0 && document_.listener_)
                document_.listener_();
        }
        Replacing(const Replacing&) = delete;
        Replacing& operator=(const Replacing&) = delete;

      private:
        StateDocument& document_;
    };

    // What the file routines find. A Load chose `file`: nothing of it is known yet.
    void NameFile(const std::filesystem::path& file);
    // The file's head as read or as just written, of which the file had the first `had` bytes:
    // every value comes from it, and it is what the next save's check goes by.
    void TakeHead(const StateHead& head, std::size_t had);
    // A save wrote `head` whole: what the next save's check goes by, even before it is read back.
    void Wrote(const StateHead& head) { seen_.Keep(head, kHeadSize); }

  private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }

    StateImage values_;
    bool haveAllJobs_ = false;
    bool hasFile_ = false;
    std::filesystem::path file_;
    KeptRegions seen_;
    Listener listener_;
    int replacing_ = 0;
};

} // namespace vexlorn
