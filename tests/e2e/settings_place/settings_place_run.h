// The settings' place end to end, for either build: a portable copy in a folder whose name the
// ANSI code page cannot spell, a copy in the system folder that keeps each user's files in
// %APPDATA%\Velmora, and an %APPDATA% that cannot hold that folder. Each runs Velmora.scr /c and
// /s as a person would and checks the files it leaves and the screen it shows.
#pragma once

namespace place_e2e {

// In a folder named "Заставка" on a system whose ANSI code page has no Cyrillic letters: the
// dialog loads and saves Velmora.ini beside the copy, and the saver obeys "pictures=0" there and
// shows the pictures of its pict folder.
void CyrillicFolderKeepsItsSettingsAndPictures();

// A copy in System32: OK in the dialog makes %APPDATA%\Velmora and saves Velmora.ini there,
// nothing beside the copy; the saver reads that file (by the reading rules of any file) and the
// pictures of %APPDATA%\Velmora\pict; the help names both places.
void SystemFolderCopyKeepsEachUsersFilesInAppData();

// A copy in System32 whose %APPDATA% is missing, holds a file named Velmora or a folder in the
// settings file's place, or is unset: OK shows the error box naming the path, and the dialog stays
// open with the user's entries.
void UnusableAppDataShowsTheErrorAndKeepsTheDialog();

// A portable copy whose settings file's path is longer than MAX_PATH: OK shows the write error
// naming that path, and nothing is written, neither there nor at a shorter path.
void LongFolderGivesTheWriteError();

}  // namespace place_e2e
