// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_layout.h"

#include <algorithm>

#include <QCoreApplication>

namespace vexlorn {
namespace {

using K = ControlKind;

// The editor's own words are marked for translation (context "EditorLayout"). The game's terms are shown as
// the game shows them in every language: the characters' tabs "P.1" to "P.4", the values of its status
// screen ("HP", "STR", "Hit %", "MagDef" and the others) and "C Points"; a screen reader's name of such a
// box adds what the term means.
constexpr ControlPlace kLayout[] = {
    // name, index, kind, tab stop, container, caption, left, top, width, height, screen-reader name,
    // buddy
    {"tbsOptions", -1, K::TabStrip, 0, "frmEditor", "P.1|P.2|P.3|P.4", 120, 240, 5895, 3135,
     //: Spoken only: what a screen reader calls the tab strip whose tabs, P.1 to P.4, are the party's four
     //: characters.
     QT_TRANSLATE_NOOP("EditorLayout", "Character")},
    {"picOptions", -1, K::Panel, -1, "frmEditor", "", 240, 720, 5655, 2535},
    //: Shown: the caption of the one tab over the inventory panel; the tab grows with it, so keep it short.
    {"TabStrip1", -1, K::TabStrip, 25, "frmEditor", QT_TRANSLATE_NOOP("EditorLayout", "Misc."), 6240, 240,
     //: Spoken only: what a screen reader calls the tab strip over the inventory, the money and the C Points.
     3255, 3135, QT_TRANSLATE_NOOP("EditorLayout", "Items and money")},
    {"Picture1", -1, K::Panel, -1, "frmEditor", "", 6360, 600, 3015, 2655},

    // The character page, row by row.
    //: Shown: the label before the box of the character's job (the game's word for a character's class), 20
    //: px wide at 96 dpi.
    {"Label1", 0, K::Label, -1, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "Job:"), 0, 0, 300, 210,
     nullptr, "txtJob"},
    {"txtJob", -1, K::TextBox, 1, "picOptions", "", 360, 0, 375, 255,
     //: Spoken only: the screen-reader name of the job box.
     QT_TRANSLATE_NOOP("EditorLayout", "Job")},
    //: Shown: the label before the level box, 29 px wide at 96 dpi.
    {"Label1", 1, K::Label, -1, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "Level:"), 1080, 0, 435, 210,
     nullptr, "txtLevel"},
    {"txtLevel", -1, K::TextBox, 2, "picOptions", "", 1560, 0, 375, 255,
     //: Spoken only: the screen-reader name of the level box.
     QT_TRANSLATE_NOOP("EditorLayout", "Level")},
    //: Shown: the label before the experience box, short for experience, 21 px wide at 96 dpi.
    {"Label1", 2, K::Label, -1, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "Exp:"), 2280, 0, 315, 210,
     nullptr, "txtExp"},
    //: Shown: the greyed experience box's text until a state file is loaded (the experience is shown, never
    //: edited), 73 px wide at 96 dpi.
    {"txtExp", -1, K::TextBox, -1, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "Next time..."), 2760, 0,
     //: Spoken only: the screen-reader name of the greyed experience box.
     1095, 255, QT_TRANSLATE_NOOP("EditorLayout", "Experience")},
    //: Shown: a check box, ticked when the character has no status ailment; 81 px wide at 96 dpi with its
    //: box.
    {"chkAilments", -1, K::CheckBox, 3, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "No Ailments"), 4320,
     0, 1215, 255,
     //: Spoken only: the "No Ailments" check box's screen-reader name, whole where its caption is short.
     QT_TRANSLATE_NOOP("EditorLayout", "No ailments")},
    {"Line1", 0, K::Rule, -1, "picOptions", "", 0, 480, 5640, 15},
    {"Label1", 3, K::Label, -1, "picOptions", "HP:", 0, 720, 240, 210, nullptr, "txtHPL"},
    {"txtHPL", -1, K::TextBox, 4, "picOptions", "", 360, 720, 615, 255,
     //: Spoken only: the left of the two HP boxes. HP stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "HP, left box")},
    {"txtHPR", -1, K::TextBox, 5, "picOptions", "", 1200, 720, 615, 255,
     //: Spoken only: the right of the two HP boxes. HP stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "HP, right box")},
    //: Shown: the label before the skill box, 21 px wide at 96 dpi.
    {"Label1", 4, K::Label, -1, "picOptions", QT_TRANSLATE_NOOP("EditorLayout", "Skill:"), 2160, 720, 315,
     210, nullptr, "txtSkill"},
    {"txtSkill", -1, K::TextBox, 6, "picOptions", "", 2640, 720, 375, 255,
     //: Spoken only: the screen-reader name of the skill box.
     QT_TRANSLATE_NOOP("EditorLayout", "Skill")},
    {"Label1", 14, K::Label, -1, "picOptions", "Hit %:", 3240, 720, 420, 210, nullptr, "txtHit"},
    {"txtHit", -1, K::TextBox, 23, "picOptions", "", 3720, 720, 375, 255,
     //: Spoken only: the hit-rate box. "Hit %" stays as the game shows it; a translation may add its meaning
     //: after a comma.
     QT_TRANSLATE_NOOP("EditorLayout", "Hit %")},
    {"Label1", 15, K::Label, -1, "picOptions", "Evd %:", 4440, 720, 510, 210, nullptr, "txtEvd"},
    {"txtEvd", -1, K::TextBox, 24, "picOptions", "", 5040, 720, 375, 255,
     //: Spoken only: the evasion-rate box. "Evd %" stays as the game shows it; the words after the comma say
     //: what it means.
     QT_TRANSLATE_NOOP("EditorLayout", "Evd %, evasion")},
    {"Line1", 1, K::Rule, -1, "picOptions", "", 0, 1200, 5640, 15},
    {"Label1", 5, K::Label, -1, "picOptions", "STR:", 0, 1440, 345, 210, nullptr, "txtSTRL"},
    {"txtSTRL", -1, K::TextBox, 7, "picOptions", "", 480, 1440, 375, 255,
     //: Spoken only: the left box of the STR pair. STR stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "STR, left box")},
    {"txtSTRR", -1, K::TextBox, 8, "picOptions", "", 960, 1440, 375, 255,
     //: Spoken only: the right box of the STR pair. STR stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "STR, right box")},
    {"Label1", 8, K::Label, -1, "picOptions", "INT:", 2160, 1440, 270, 210, nullptr, "txtINTL"},
    {"txtINTL", -1, K::TextBox, 13, "picOptions", "", 2640, 1440, 375, 255,
     //: Spoken only: the left box of the INT pair. INT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "INT, left box")},
    {"txtINTR", -1, K::TextBox, 14, "picOptions", "", 3120, 1440, 375, 255,
     //: Spoken only: the right box of the INT pair. INT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "INT, right box")},
    {"Label1", 11, K::Label, -1, "picOptions", "GRD:", 4080, 1440, 375, 210, nullptr, "txtGRDL"},
    {"txtGRDL", -1, K::TextBox, 19, "picOptions", "", 4560, 1440, 375, 255,
     //: Spoken only: the left box of the GRD pair. GRD stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "GRD, left box")},
    {"txtGRDR", -1, K::TextBox, 20, "picOptions", "", 5040, 1440, 375, 255,
     //: Spoken only: the right box of the GRD pair. GRD stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "GRD, right box")},
    {"Label1", 6, K::Label, -1, "picOptions", "AGI:", 0, 1800, 315, 210, nullptr, "txtAGIL"},
    {"txtAGIL", -1, K::TextBox, 9, "picOptions", "", 480, 1800, 375, 255,
     //: Spoken only: the left box of the AGI pair. AGI stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "AGI, left box")},
    {"txtAGIR", -1, K::TextBox, 10, "picOptions", "", 960, 1800, 375, 255,
     //: Spoken only: the right box of the AGI pair. AGI stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "AGI, right box")},
    {"Label1", 9, K::Label, -1, "picOptions", "SPT:", 2160, 1800, 330, 210, nullptr, "txtSPTL"},
    {"txtSPTL", -1, K::TextBox, 15, "picOptions", "", 2640, 1800, 375, 255,
     //: Spoken only: the left box of the SPT pair. SPT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "SPT, left box")},
    {"txtSPTR", -1, K::TextBox, 16, "picOptions", "", 3120, 1800, 375, 255,
     //: Spoken only: the right box of the SPT pair. SPT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "SPT, right box")},
    {"Label1", 12, K::Label, -1, "picOptions", "MagEvd %:", 4080, 1800, 810, 210, nullptr, "txtMagEvd"},
    {"txtMagEvd", -1, K::TextBox, 21, "picOptions", "", 5040, 1800, 375, 255,
     //: Spoken only: the magic-evasion box. "MagEvd %" stays as the game shows it; the words after the comma
     //: say what it means.
     QT_TRANSLATE_NOOP("EditorLayout", "MagEvd %, magic evasion")},
    {"Label1", 7, K::Label, -1, "picOptions", "VIT:", 0, 2160, 285, 210, nullptr, "txtVITL"},
    {"txtVITL", -1, K::TextBox, 11, "picOptions", "", 480, 2160, 375, 255,
     //: Spoken only: the left box of the VIT pair. VIT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "VIT, left box")},
    {"txtVITR", -1, K::TextBox, 12, "picOptions", "", 960, 2160, 375, 255,
     //: Spoken only: the right box of the VIT pair. VIT stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "VIT, right box")},
    {"Label1", 10, K::Label, -1, "picOptions", "ATK:", 2160, 2160, 360, 210, nullptr, "txtATKL"},
    {"txtATKL", -1, K::TextBox, 17, "picOptions", "", 2640, 2160, 375, 255,
     //: Spoken only: the left box of the ATK pair. ATK stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "ATK, left box")},
    {"txtATKR", -1, K::TextBox, 18, "picOptions", "", 3120, 2160, 375, 255,
     //: Spoken only: the right box of the ATK pair. ATK stays as the game shows it.
     QT_TRANSLATE_NOOP("EditorLayout", "ATK, right box")},
    {"Label1", 13, K::Label, -1, "picOptions", "MagDef:", 4080, 2160, 600, 210, nullptr, "txtMagDef"},
    {"txtMagDef", -1, K::TextBox, 22, "picOptions", "", 5040, 2160, 375, 255,
     //: Spoken only: the magic-defence box. "MagDef" stays as the game shows it; the words after the comma
     //: say what it means.
     QT_TRANSLATE_NOOP("EditorLayout", "MagDef, magic defence")},

    // The items and money panel.
    //: Shown: the title of the frame around the inventory, the money and the C Points, 201 px wide at 96 dpi;
    //: "&&" draws one ampersand.
    {"Frame1", -1, K::Frame, -1, "Picture1", QT_TRANSLATE_NOOP("EditorLayout", "Items && Money"), 0, 0, 3015,
     2655},
    //: Shown: the slot label at the first slot, 43 px wide at 96 dpi; after a step of the scroller the label
    //: shows "Item #%1", in the same words.
    {"lblItem", -1, K::Label, -1, "Frame1", QT_TRANSLATE_NOOP("EditorLayout", "Item #01:"), 120, 360, 645,
     210, nullptr, "cboItem"},
    {"cboItem", -1, K::DropDownList, 28, "Frame1", "", 960, 360, 1815, 330},
    {"vsItem", -1, K::SlotScroller, 29, "Frame1", "", 2760, 360, 135, 330,
     //: Spoken only: the screen-reader name of the scroller that steps through the 32 inventory slots.
     QT_TRANSLATE_NOOP("EditorLayout", "Inventory slot")},
    //: Shown: the label before the box of how many of the slot's item the party has, 40 px wide at 96 dpi.
    {"Label1", 20, K::Label, -1, "Frame1", QT_TRANSLATE_NOOP("EditorLayout", "Amount:"), 120, 840, 600, 210,
     nullptr, "txtAmount"},
    {"txtAmount", -1, K::TextBox, 31, "Frame1", "", 960, 840, 615, 255,
     //: Spoken only: the screen-reader name of the amount box.
     QT_TRANSLATE_NOOP("EditorLayout", "Amount")},
    //: Shown: the label before the money box, 35 px wide at 96 dpi.
    {"Label1", 17, K::Label, -1, "Frame1", QT_TRANSLATE_NOOP("EditorLayout", "Money:"), 120, 1320, 525, 210,
     nullptr, "txtMoney"},
    {"txtMoney", -1, K::TextBox, 27, "Frame1", "", 840, 1320, 2055, 255,
     //: Spoken only: the screen-reader name of the money box.
     QT_TRANSLATE_NOOP("EditorLayout", "Money")},
    {"Label1", 16, K::Label, -1, "Frame1", "C Points:", 120, 1680, 630, 210, nullptr, "txtCPoints"},
    {"txtCPoints", -1, K::TextBox, 26, "Frame1", "", 840, 1680, 2055, 255, "C Points"},
    //: Shown: a check box, ticked when the party may take every job; 89 px wide at 96 dpi with its box.
    {"chkJobs", -1, K::CheckBox, 30, "Frame1", QT_TRANSLATE_NOOP("EditorLayout", "Have All Jobs"), 120, 2160,
     1335, 255,
     //: Spoken only: the "Have All Jobs" check box's screen-reader name, whole where its caption is short.
     QT_TRANSLATE_NOOP("EditorLayout", "Have all jobs")},
    //: Shown: a credit in the panel's corner, 38 px wide at 96 dpi; Dorvik is a name and stays.
    {"Label1", 19, K::Label, -1, "Frame1", QT_TRANSLATE_NOOP("EditorLayout", "by: Dorvik"), 2280, 2160, 570,
     210},
};

} // namespace

std::span<const ControlPlace> EditorLayout() {
    return kLayout;
}

std::vector<const char*> EditorTabOrder() {
    std::vector<const ControlPlace*> stops;
    for (const ControlPlace& place : kLayout) {
        if (place.tabStop >= 0)
            stops.push_back(&place);
    }
    std::sort(stops.begin(), stops.end(),
              [](const ControlPlace* a, const ControlPlace* b) { return a->tabStop < b->tabStop; });
    std::vector<const char*> order;
    for (const ControlPlace* place : stops)
        order.push_back(place->name);
    return order;
}

QString Translated(const char* text) {
    if (text == nullptr || *text == '\0')
        return {};
    return QCoreApplication::translate("EditorLayout", text);
}

QString ObjectNameOf(const ControlPlace& place) {
    const QString name = QString::fromLatin1(place.name);
    return place.index < 0 ? name : name + QLatin1Char('_') + QString::number(place.index);
}

} // namespace vexlorn
