// Glyphkiln's built-in named texts (English). Add a text the font creator shows here; code it
// shares with the builder (platform/, controls/) needs its texts in both tables.
#include "localisation/constants.h"

namespace localisation {

namespace {

constexpr TBuiltInText kTexts[] = {
    {"AppTitle", "Glyphkiln v2.5 for Tomefalcon "},
    {"BadFileNameText", "Only english letters are allowed in font filename."},
    {"BadFileNameTitle", "Invalid filename"},
    {"CannotOpenFile", "Cannot open file \"%s\". %s"},
    {"CannotWriteFile", "Cannot write file \"%s\": %s"},
    {"CannotWriteFontFile", "Cannot write the font file \"%s\": %s"},
    {"c14", ""},
    {"c2", ""},
    {"c3", ""},
    {"c4", ""},
    {"c5", ""},
    {"c6", ""},
    {"ClearTypeWinXP", "This program is able to create ClearType fonts only under Windows XP system."},
    {"FontHeightLabel", "Final font height:"},
    {"HelpFile", "Glyphkiln_en.chm"},
    {"InfoMsgBoxText",
     "A new font has been created.\r\n"
     "\r\n"
     "Fonts can be embeded in midlet or installed separately.\r\n"
     "Please use \"Help\" button for getting help on fonts installation."},
    {"InfoMsgBoxTitle", "Installing font"},
    {"TooLargeFontLabel", "*Font is too large"},
    {"TooLargeFontText", "Resulting font image is too large. Please decrease font size."},
    {"TooLargeFontTitle", "Error"},

    // Messages composed with their parts ("%s"), and the titles of message boxes.
    {"ErrorTitle", "Error"},
    {"WarningTitle", "Warning"},
    {"NoInstalledFont", "There is no installed font to make a font from."},
    {"UnableToOpenHelpFile", "Unable to open the help file \"%s\"."},

    // The names of the colour boxes ("Color" and the English name without blanks and dots).
    {"ColorCustom", "Custom..."},
    {"ColorBlack", "Black"},
    {"ColorMaroon", "Maroon"},
    {"ColorGreen", "Green"},
    {"ColorOlive", "Olive"},
    {"ColorNavy", "Navy"},
    {"ColorPurple", "Purple"},
    {"ColorTeal", "Teal"},
    {"ColorGray", "Gray"},
    {"ColorSilver", "Silver"},
    {"ColorRed", "Red"},
    {"ColorLime", "Lime"},
    {"ColorYellow", "Yellow"},
    {"ColorBlue", "Blue"},
    {"ColorFuchsia", "Fuchsia"},
    {"ColorAqua", "Aqua"},
    {"ColorWhite", "White"},
    {"ColorMoneyGreen", "Money Green"},
    {"ColorSkyBlue", "Sky Blue"},
    {"ColorCream", "Cream"},
    {"ColorMediumGray", "Medium Gray"},
};

}  // namespace

std::span<const TBuiltInText> GlyphkilnTexts() { return kTexts; }

}  // namespace localisation
