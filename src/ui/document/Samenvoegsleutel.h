// The keys that join edits into one undo step: steps of the same key in a row become one, so
// that typing into a field is one step and not one per key. Every view that changes the
// project takes its keys from here, so that no two fields share a key by accident.
#pragma once

enum class TSamenvoegsleutel : int {
    // A step of its own: a choice, a paste, a command.
    Geen = -1,
    // Persons typed into a cell of the grid.
    GridPersonen = 1,
    // The scenario panel: the name and fire location in its table, the persons, the
    // description.
    ScenarioNaam = 21,
    ScenarioBrandlocatie = 22,
    ScenarioPersonen = 23,
    ScenarioBeschrijving = 24,
    // The project data page: from here one key per field, the notes after the last field.
    Projectgegevens = 40,
    // The building panel: from here one key per input of its table.
    Gebouwdefinitie = 100,
};

// The key of field number `veld` of a view whose keys start at `eerste`.
constexpr TSamenvoegsleutel VeldSleutel(TSamenvoegsleutel eerste, int veld) {
    return static_cast<TSamenvoegsleutel>(static_cast<int>(eerste) + veld);
}
