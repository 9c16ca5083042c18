/*
 * Checks two functions directly, without starting zelk-cli: LeesOpdracht, which turns arguments
 * into a TOpdracht, and JsonTekst, which turns a string into a quoted JSON string. Accepted
 * command lines are compared field by field. Refused ones must throw EGebruiksfout with a text
 * that is not empty. The tests share no state, and the last two walk through tables, so a new case
 * is a new row.
 */
#include "cli/JsonResultaten.h"
#include "persistence/JsonTekst.h"
#include "cli/Opdrachtregel.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;

TEST(Opdrachtregel, ReadsCommandsAndOptions) {
    TOpdracht calc = LeesOpdracht({"calc", "--json", "gebouw.zlk", "--save", "uit.zlk"});
    EXPECT_EQ(calc.soort, TOpdrachtSoort::Bereken);
    EXPECT_EQ(calc.projectBestand, "gebouw.zlk");
    EXPECT_TRUE(calc.json);
    EXPECT_EQ(calc.opslaanAls, "uit.zlk");

    // After "--" a name that starts with a dash is a file and not an option. The separator is
    // joined to its option with "=" here and given as a separate argument further down; both forms
    // have to work.
    TOpdracht exp = LeesOpdracht({"export", "--sep=,", "--out-dir", "map", "--", "-raar.zlk"});
    EXPECT_EQ(exp.soort, TOpdrachtSoort::Exporteer);
    EXPECT_EQ(exp.projectBestand, "-raar.zlk");
    EXPECT_EQ(exp.scheidingsteken, ',');
    EXPECT_EQ(exp.uitvoermap, "map");
    EXPECT_FALSE(exp.json);

    EXPECT_EQ(LeesOpdracht({"export", "a.zlk", "--sep", "tab"}).scheidingsteken, '\t');
    // Without the option the separator stays empty, so the caller can tell "not given" from any
    // character that was chosen.
    EXPECT_FALSE(LeesOpdracht({"export", "a.zlk"}).scheidingsteken.has_value());
    EXPECT_EQ(LeesOpdracht({"--version"}).soort, TOpdrachtSoort::Versie);
    // A request for help wins, even after a complete calc command.
    EXPECT_EQ(LeesOpdracht({"calc", "a.zlk", "--help"}).soort, TOpdrachtSoort::Hulp);
}

TEST(Opdrachtregel, WrongUsageIsRefusedWithAReason) {
    const Args gevallen[] = {
        {},
        {"reken", "a.zlk"},
        {"calc"},
        {"calc", "a.zlk", "b.zlk"},
        {"calc", "a.zlk", "--sep", ";"},
        {"calc", "a.zlk", "--save"},
        {"calc", "a.zlk", "--save="},
        {"calc", "a.zlk", "--jsonn"},
        {"export", "a.zlk", "--json"},
        {"export", "a.zlk", "--sep", "ab"},
        {"export", "a.zlk", "--sep", "1"},
        {"export", "a.zlk", "--sep", "x"},
        {"export", "a.zlk", "--sep", ":"},
        {"export", "a.zlk", "--sep", "\n"},
        {"export", "a.zlk", "--sep", ""},
        {"export", "a.zlk", "--out-dir"},
        {"--version", "extra"},
    };
    for (const Args& args : gevallen) {
        std::string tekst;
        for (const auto& a : args)
            tekst += a + " ";
        try {
            // Only EGebruiksfout is caught below; an exception of another type leaves the test and
            // fails it.
            LeesOpdracht(args);
            ADD_FAILURE() << "accepted: " << tekst;
        } catch (const EGebruiksfout& fout) {
            EXPECT_FALSE(std::string(fout.what()).empty()) << tekst;
        }
    }
}

TEST(JsonTekst, EscapesWhatJsonRequires) {
    struct Geval {
        std::string tekst;
        std::string verwacht;
    };
    const Geval gevallen[] = {
        {"Trappenhuis 1", "\"Trappenhuis 1\""},
        {"zaal \"A\"", "\"zaal \\\"A\\\"\""},
        {"C:\\map", "\"C:\\\\map\""},
        {"regel\r\nregel\tdeel", "\"regel\\r\\nregel\\tdeel\""},
        {std::string("a\0b\x01\x1f\x7f", 6), "\"a\\u0000b\\u0001\\u001f\\u007f\""},
        {"Beïnvloed €", "\"Beïnvloed €\""},
        {"kapot \xE9 \xC3", "\"kapot \\ufffd \\ufffd\""},
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""}, // an encoded surrogate is not UTF-8
        {"", "\"\""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(JsonTekst(g.tekst), g.verwacht) << g.verwacht;
}
