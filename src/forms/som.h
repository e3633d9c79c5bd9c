#pragma once

#include <QString>

#include <functional>

// The shop floor's sounds: the OK and the error sound, WAV files named in the module's settings
// file ([sons] ok and erro; by default the plant's Windows paths "c:\work\ok.wav" and
// "C:\Work\Erro.wav"). A missing or unplayable file sounds the system beep instead.

// The sound file of a kind: 0 the OK sound, any other value the error sound.
QString ArquivoSom(int Tipo);
// Plays the sound of a kind; never raises.
void TocarSom(int Tipo);
// The system beep: the fallback of the sounds and the refusal of a key.
void Bipe();
// Replaces the playing of the sounds (tests record the kinds played); an empty function
// restores it.
void instalaSom(std::function<void(int)> som);
// Replaces the system beep (tests count the beeps); an empty function restores it.
void instalaBipe(std::function<void()> bipe);
