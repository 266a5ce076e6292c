// Quirewright's built-in named texts (English). Add a text the builder shows here; the test
// of the table checks that every literal name asked for in the sources (TextByName, Text,
// Compose, ShowNamedMessage) is in it, and the test of the shipped language files that each
// translates it with the same "%s" marks.
#include "localisation/constants.h"

namespace localisation {

namespace {

constexpr TBuiltInText kTexts[] = {
    // Wizard messages: text and caption.
    {"NotSupportedTitle", "Unfortunatelly, this phone is not supported by Tomefalcon."},
    {"NotSupportedText", "Not supported!"},
    {"MidletSizeTooBig",
     "Selected fonts do not fit into the JAR size limit of the phone. Please select smaller "
     "fonts, switch off negative support or ZIP support. Midlet size should not be large than "},
    {"bytes", "bytes"},
    {"JARLimitExceeded", "JAR limit exceeded"},
    {"UnableToOpen",
     "Wizard is unable to open one of the specified text files, or no files specified. Please "
     "specify valid text files."},
    {"UnableToOpenTitle", "Error"},
    {"UnableToOpenListOfPhones", "Unable to open file with list of phones:"},
    {"UnableToOpenListOfPhonesTitle", "Error"},
    {"InvalidMidletName",
     "Invalid midlet name. Midlet name should contain only english letters, numbers and spaces. "
     "Maximum length is 14."},
    {"InvalidMidletNameCaption", "Error"},
    {"InvalidBookTitle", "Invalid or empty book title. Maximum length is 16."},
    {"InvalidBookTitleCaption", "Error"},
    // An error of the phone list file and where it stands: the error, the file, the line.
    {"PhonesListErrorAtLine", "%s\r\nPhone list file \"%s\", line %s."},
    {"PhonesListError", "%s\r\nPhone list file \"%s\"."},
    // Why the resource archive cannot be used; %s: the name of an entry.
    {"ZipEntriesOverlap", "The archive's entries overlap (overlapped components), first at the entry \"%s\""},
    {"ZipArchiveIsZip64", "The archive is a ZIP64 archive, which this program cannot read"},

    // Titles of message boxes.
    {"ErrorTitle", "Error"},
    {"WarningTitle", "Warning"},
    {"FatalErrorTitle", "Fatal error"},

    // Messages composed with their parts: each "%s" takes the next part (a path, the system's
    // reason, a count) in its own encoding.
    {"CannotOpenFile", "Cannot open file \"%s\". %s"},
    {"CannotWriteFile", "Cannot write file \"%s\": %s"},
    {"UnableToOpenFile", "Unable to open file. File does not exist or is locked by other application: \"%s\""},
    {"UnableToOpenFolder", "Unable to open the folder \"%s\"."},
    {"UnableToOpenHelpFile", "Unable to open the help file \"%s\"."},
    {"UnableToSaveSettings", "Unable to save the settings to \"%s\"."},
    {"UnableToSaveSettingsWhy", "Unable to save the settings to \"%s\": %s"},
    {"NoResourceArchive", "Nothing can be built without the resource archive \"%s\"."},
    {"NoResourceArchiveBecause", "Nothing can be built without the resource archive \"%s\": %s"},
    {"ResourceArchiveProblem", "The resource archive \"%s\" cannot be used: %s"},
    {"UnknownVariant",
     "No variant is named \"%s\". A variant's name is \"tomefalcon\" followed by a core (%s), a language (%s) "
     "and, for ZIP support, \"_zip\": for example %s or %s."},

    // Files named in the settings that are gone (the last part of StaleFontFile says why).
    {"StaleHelpFile", "The help file \"%s\" named in the settings cannot be read; the built-in help is used instead."},
    {"StaleKeyLayoutFile",
     "The key layout file \"%s\" named in the settings cannot be read; the key layout \"%s\" is used instead."},
    {"StaleFontFile",
     "The font file \"%s\" of font slot %s in the settings cannot be used; the slot is set to \"%s\". (%s)"},
    {"NoFontFileNamed", "No font file is named."},

    // Font files that cannot be used, by what is wrong with them (assembly::CheckFontBytes).
    {"FontNotAFontFile", "The font \"%s\" cannot be used: not a font file."},
    {"FontFileTooLarge", "The font \"%s\" cannot be used: the font file is larger than any font can be."},
    {"FontFileTooShort", "The font \"%s\" cannot be used: the font file is too short."},
    {"FontLengthOutOfRange", "The font \"%s\" cannot be used: the font file's length field is out of range."},
    {"FontSheetLengthMismatch",
     "The font \"%s\" cannot be used: the font file's glyph sheet length does not match its length field."},
    {"FontTypeUnknown", "The font \"%s\" cannot be used: unknown font type."},
    {"FontNegativeSheetDamaged", "The font \"%s\" cannot be used: the font file's negative glyph sheet is damaged."},

    // Book files and their pictures.
    {"UnholdableCharacter", "The book file \"%s\" holds %s character that code page %s lacks; it was stored as \"?\"."},
    {"UnholdableCharacters",
     "The book file \"%s\" holds %s characters that code page %s lacks; they were stored as \"?\"."},
    // A book picture that cannot be converted, and what becomes of the book.
    {"PictureIsDamaged", "The picture \"%s\" is damaged."},
    {"PictureTooLarge", "The picture \"%s\" is %s x %s pixels, more than this program converts: scale it down."},
    {"PictureCannotBeRead", "The picture \"%s\" cannot be read (%s)."},
    {"PictureLeftOut", "The book is built without it."},
    {"PictureEndsBuild", "The book is not built."},
    {"UnsupportedImageFormat", "Unsupported image format: %s"},
    {"PictureOutOfMemory", "Not enough memory to convert the picture \"%s\""},

    // Phone list files: each names the model (or the token) it is about.
    {"ListUnrecognizedToken", "Unrecognized token in list file: \"%s\""},
    {"ListKeysMissing", "Keys config not specified for model: \"%s\""},
    {"ListJarLimitMissing", "JAR size limit not specified for model: \"%s\""},
    {"ListJarLimitInvalid", "Invalid JAR size limit specified for model: \"%s\""},
    {"ListQualityMissing", "Images Quality not specified for model: \"%s\""},
    {"ListQualityInvalid", "Invalid images quality specified for model: \"%s\""},
    {"ListMaxWidthMissing", "Max Image Width not specified for model: \"%s\""},
    {"ListMaxWidthInvalid", "Invalid Max Image Width specified for model: \"%s\""},
    {"ListMaxHeightMissing", "Max Image Height not specified for model: \"%s\""},
    {"ListMaxHeightInvalid", "Invalid Max Image Height specified for model: \"%s\""},
    {"ListNoModels", "No models found in list file."},

    // Book midlet build.
    {"UnableToBuildMidlet",
     "Unable to build midlet. Nake core is too close to JAR size limit, or image sizes are too big."},
    {"UnableToBuildMidletTitle", "Fatal Error"},
    {"JARLimitTooSmall",
     "JAR limit is too small. Midlets will contain too few text.\r\n"
     "Embed less fonts and decrease images quality if possible."},
    {"JARLimitTooSmallTitle", "Warning"},
    {"TooManyMidletsMsg", "Too many midlets. Please embed less fonts or divide text file into parts."},
    {"TooManyMidletsTitle", "Error"},
    {"LoadingTextFiles", "Please wait, formatting text and converting images..."},
    {"GeneratingMidlets", "Generating midlets..."},
    {"Chapter", "Chapter"},

    // Captions and labels of the wizard.
    {"MultipleVersions_FULL", "Build all versions"},
    {"MultipleVersions_LITE", "Build for custom list of phones..."},
    {"AllVersions1", "Build multiple versions of midlet."},
    {"FinishButtonCaption", "Finish"},
    {"CancelButtonCaption", "Cancel"},
    {"NoneFont", "None"},
    {"CustomFont", "Custom..."},
    {"HasJARSizeLimit", "Selected phone has JAR size limit"},
    {"JARSizeIs", "Midlet JAR Size with selected fonts is"},

    // Descriptions of the cores (phone model page).
    {"SiemensCoreDesc", "Core for Siemens MIDP1.0 phones (55 series and SL45i)."},
    {"SiemensMIDP20CoreDesc", "Core for Siemens MIDP2.0 phones (65, 70 and 75 series)."},
    {"NokiaCoreDesc", "Core for Nokia MIDP1.0 phones."},
    {"MIDP10CoreDesc", "Core for generic MIDP1.0 phones."},
    {"MIDP10BacklightCoreDesc", "Core for generic MIDP1.0 phones with backlight control."},
    {"MotorolaMIDP10CoreDesc", "Core for Motorola MIDP1.0 phones."},
    {"MOTOC650CoreDesc",
     "Core for Motorola C380, C650, E398 and V635 phones with access to the file system of the phone."},
    {"MIDP20CoreDesc", "Core for generic MIDP2.0 phones."},
    {"MIDP20JSR75CoreDesc", "Core for generic MIDP2.0 phones with access to the file system of the phone (JSR-75)."},
    {"SX1CoreDesc", "Core for the Siemens SX1 phone."},

    // Descriptions of the key layouts (key layout page).
    {"MIDP10KeysConfigDesc", "Keys configuration for generic MIDP1.0 phones."},
    {"MIDP20KeysConfigDesc", "Keys configuration for generic MIDP2.0 phones."},
    {"JOYONLYKeysConfigDesc", "Keys configuration for phones that are controlled with the joystick only."},
    {"AlcatelKeysConfigDesc", "Keys configuration for Alcatel phones."},
    {"LGKeysConfigDesc", "Keys configuration for LG Electronics phones."},
    {"Motorola1KeysConfigDesc", "Keys configuration 1 for Motorola phones."},
    {"Motorola2KeysConfigDesc", "Keys configuration 2 for Motorola phones."},
    {"NokiaKeysConfigDesc", "Keys configuration for Nokia phones."},
    {"SamsungKeysConfigDesc", "Keys configuration for Samsung phones."},
    {"SiemensKeysConfigDesc", "Keys configuration for Siemens phones."},
    {"SiemensSX1KeysConfigDesc", "Keys configuration for the Siemens SX1 phone."},
    {"SonyErricssonKeysConfigDesc", "Keys configuration for SonyErricsson phones."},
    {"CustomKeysConfigDesc", "Keys configuration read from your own keys configuration file."},

    // Notes of the finish page on the phone's file system: text (_1) and help link (_2).
    {"FSSIEMENS45_1", "Copy your books into the file system of the phone to read them with Tomefalcon."},
    {"FSSIEMENS45_2", "How to copy books to Siemens 45 series phones?"},
    {"FSSIEMENS55_1", "Copy your books into the file system of the phone to read them with Tomefalcon."},
    {"FSSIEMENS55_2", "How to copy books to Siemens 55 series phones?"},
    {"FSSIEMENS65_1", "Copy your books into the file system of the phone to read them with Tomefalcon."},
    {"FSSIEMENS65_2", "How to copy books to Siemens 65 series phones?"},
    {"FSSIEMENSS75_1", "Copy your books into the file system of the phone to read them with Tomefalcon."},
    {"FSSIEMENSS75_2", "How to copy books to Siemens 75 series phones?"},
    {"FSJSR75_1", "Copy your books into the storage folder of the phone to read them with Tomefalcon."},
    {"FSJSR75_2", "How to copy books to phones with JSR-75 file access?"},
    {"FSMOTO_1", "Copy your books into the file system of the phone to read them with Tomefalcon."},
    {"FSMOTO_2", "How to copy books to Motorola phones?"},
    {"FSMOTOJSR75_1", "Copy your books into the storage folder of the phone to read them with Tomefalcon."},
    {"FSMOTOJSR75_2", "How to copy books to Motorola phones with JSR-75 file access?"},
};

}  // namespace

std::span<const TBuiltInText> QuirewrightTexts() { return kTexts; }

}  // namespace localisation
