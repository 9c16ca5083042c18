// Conversion between the model's UTF-8 texts and the Windows-1252 bytes of project files and
// exports. Every byte converts to a character and back to the same byte (the five bytes that
// Windows-1252 leaves undefined map to the C1 controls U+0081, U+008D, U+008F, U+0090 and
// U+009D, as Windows itself does), so opening and saving never changes a file's text.
#pragma once

#include <string>

std::string AnsiNaarUtf8(const std::string& ansi);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8NaarAnsi(const std::string& utf8);
// True when every character of the text has a Windows-1252 byte.
bool IsAnsiTekst(const std::string& utf8);
// Appends a code point in UTF-8.
void VoegUtf8Toe(std::string& uit, char32_t codepunt);
// The code point of a Windows-1252 byte, and the byte of a code point (-1 when none).
char32_t AnsiNaarCodepunt(unsigned char byte);
int CodepuntNaarAnsi(char32_t codepunt);
