<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Quadrilla – ein Denkspiel: Finden Sie die unter den Deckeln versteckten Schachfiguren.
Regeln und Tasten beschreiben die Hilfe im Spiel (F1) und die Handbuchseite quadrilla(6).</source>
        <translation>Quadrilla – a puzzle game: find the chess pieces hidden under the lids.
The help in the game (F1) and the manual page quadrilla(6) describe the rules and keys.</translation>
    </message>
    <message>
        <source>Startwert des Zufallsgenerators: gleiche Zahl, gleiche Rätsel.</source>
        <translation>Seed of the random generator: same number, same puzzles.</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Sprache der Texte, de oder en; ohne die Option die bevorzugte der Spracheinstellungen.</source>
        <translation>Language of the texts, de or en; without the option, the one the language settings prefer.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Unerwartetes Argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache &apos;%1&apos;: de oder en.</source>
        <translation>Unknown language &apos;%1&apos;: de or en.</translation>
    </message>
    <message>
        <source>Ungültiger Startwert &apos;%1&apos;.</source>
        <translation>Invalid seed &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Die Datei des gespeicherten Spiels stammt nicht von Quadrilla.</source>
        <translation>The saved game&apos;s file does not come from Quadrilla.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel ist beschädigt oder unvollständig.</source>
        <translation>The saved game is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel hat ein Format, das dieses Programm nicht kennt.</source>
        <translation>The saved game has a format this program does not know.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel stammt von einer neueren Version von Quadrilla und lässt sich mit dieser Version nicht fortsetzen.</source>
        <translation>The saved game comes from a newer version of Quadrilla and cannot be resumed with this version.</translation>
    </message>
    <message>
        <source>Das Spiel kann nicht gespeichert werden. %1
Es wird weitergespielt, geht aber beim Beenden verloren.</source>
        <translation>The game cannot be saved. %1
Play goes on, but the game is lost when you quit.</translation>
    </message>
    <message>
        <source>Das gespeicherte Spiel lässt sich nicht lesen: %1</source>
        <translation>The saved game cannot be read: %1</translation>
    </message>
    <message>
        <source>
Es kann nicht fortgesetzt werden; die Datei liegt jetzt unter
%1</source>
        <translation>
It cannot be resumed; the file now lies at
%1</translation>
    </message>
    <message>
        <source>
Es kann nicht fortgesetzt werden; die Datei bleibt unter
%1
und wird in diesem Lauf nicht überschrieben: das Spiel wird nicht gespeichert.</source>
        <translation>
It cannot be resumed; the file stays at
%1
and is not overwritten in this run: the game is not saved.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Neues &amp;Rätsel</source>
        <translation>New P&amp;uzzle</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Highscore anzeigen</source>
        <translation>High &amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Normal 300 sec.</source>
        <translation>&amp;Normal 300 sec.</translation>
    </message>
    <message>
        <source>&amp;Fortgeschritten 200 sec.</source>
        <translation>&amp;Advanced 200 sec.</translation>
    </message>
    <message>
        <source>&amp;Genie 150 sec.</source>
        <translation>&amp;Genius 150 sec.</translation>
    </message>
    <message>
        <source>&amp;Normal (1 Figurensatz wird versteckt)</source>
        <translation>&amp;Normal (1 set of pieces hidden)</translation>
    </message>
    <message>
        <source>&amp;Doppelte Dröhnung (2 Figurensätze werden versteckt)</source>
        <translation>&amp;Double Trouble (2 sets of pieces hidden)</translation>
    </message>
    <message>
        <source>&amp;Geschützter Bereich</source>
        <translation>&amp;Protected Area</translation>
    </message>
    <message>
        <source>&amp;Ohne Raten</source>
        <translation>No &amp;Guessing</translation>
    </message>
    <message>
        <source>&amp;Soundeffekte</source>
        <translation>&amp;Sound Effects</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Programminfo</source>
        <translation>&amp;About Quadrilla</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Rundendauer</source>
        <translation>&amp;Round Length</translation>
    </message>
    <message>
        <source>Gespeichertes Spiel &amp;fortsetzen</source>
        <translation>Resume Sa&amp;ved Game</translation>
    </message>
    <message>
        <source>&amp;Statistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quadrilla - Hilfe</source>
        <translation>Quadrilla - Help</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Highscoreeintrag</source>
        <translation>New High Score</translation>
    </message>
    <message>
        <source>Bitte Name angeben</source>
        <translation>Please enter your name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; übernehmen?</source>
        <translation>Accept &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>HighscoreError</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Tipp: geh nach %1 und lies den Hinweis neu.</source>
        <translation>Hint: go to %1 and read its clue again.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dieses Programm benötigt zur Ausführung eine Bildschirmauflösung von mindestens 800 x 600 Pixel. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung.</source>
        <translation>This program needs a screen resolution of at least 800 x 600 pixels to run. Please change the display settings first.</translation>
    </message>
    <message>
        <source>Programm beenden?</source>
        <translation>Quit Quadrilla?</translation>
    </message>
    <message>
        <source>Das Rätsel wird gemischt …</source>
        <translation>Shuffling the puzzle …</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Leben:</source>
        <translation>Lives:</translation>
    </message>
    <message>
        <source>Zeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Bedroht:</source>
        <translation>Threats:</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Programminfo</source>
        <translation>About Quadrilla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Soll das aktuelle Spiel wirklich abgebrochen werden?</source>
        <translation>Do you really want to abandon the current game?</translation>
    </message>
    <message>
        <source>Soll wirklich ein neues Rätsel generiert werden?</source>
        <translation>Do you really want a new puzzle?</translation>
    </message>
    <message>
        <source>Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes Spiel wird beendet. Weiter?</source>
        <translation>Changing the game mode starts a new game and ends any game in progress. Continue?</translation>
    </message>
    <message>
        <source>Leider haben Sie dieses Spiel verloren. Da Sie einen Tipp genutzt haben, kommt es nicht in die Highscoreliste. Möchten Sie ein neues beginnen?</source>
        <translation>Sorry, you have lost this game. As you used a hint, it does not enter the high-score list. Would you like to start a new one?</translation>
    </message>
    <message>
        <source>Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?</source>
        <translation>Sorry, you have lost this game. Would you like to start a new one?</translation>
    </message>
    <message>
        <source>Kein Feld ist bewiesen: jetzt hilft nur Raten.</source>
        <translation>No square is proven: only a guess can help now.</translation>
    </message>
    <message>
        <source>Mit einem Tipp kommt dieses Spiel nicht in die Highscoreliste. Soll wirklich ein Tipp angezeigt werden?</source>
        <translation>With a hint this game does not enter the high-score list. Do you really want to see a hint?</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Ein gespeichertes Spiel wartet darauf, fortgesetzt zu werden. Mit einem neuen Spiel geht es verloren. Trotzdem ein neues Spiel beginnen?</source>
        <translation>A saved game is waiting to be resumed. A new game will lose it. Start a new game anyway?</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>ein Bauer</source>
        <translation>a pawn</translation>
    </message>
    <message>
        <source>einem Bauern</source>
        <translation>a pawn</translation>
    </message>
    <message>
        <source>ein Läufer</source>
        <translation>a bishop</translation>
    </message>
    <message>
        <source>einem Läufer</source>
        <translation>a bishop</translation>
    </message>
    <message>
        <source>ein Springer</source>
        <translation>a knight</translation>
    </message>
    <message>
        <source>einem Springer</source>
        <translation>a knight</translation>
    </message>
    <message>
        <source>ein Turm</source>
        <translation>a rook</translation>
    </message>
    <message>
        <source>einem Turm</source>
        <translation>a rook</translation>
    </message>
    <message>
        <source>eine Dame</source>
        <translation>a queen</translation>
    </message>
    <message>
        <source>einer Dame</source>
        <translation>a queen</translation>
    </message>
    <message>
        <source>ein König</source>
        <translation>a king</translation>
    </message>
    <message>
        <source>einem König</source>
        <translation>a king</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 ist frei</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 sind frei</source>
        <translation>%1 are empty</translation>
    </message>
    <message>
        <source>%1 (vor dem ersten Fund)</source>
        <translation>%1 (before any piece was found)</translation>
    </message>
    <message>
        <source>%1 (nach dem Fund auf %2)</source>
        <translation>%1 (after the piece on %2 was found)</translation>
    </message>
    <message>
        <source>%1, aber von %2</source>
        <translation>%1 but not by %2</translation>
    </message>
    <message>
        <source>%1 wird von %2 bedroht</source>
        <translation>%1 is threatened by %2</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 is threatened by %2</translation>
    </message>
    <message>
        <source>auf %1 wurde %2 gefunden</source>
        <translation>%2 was found on %1</translation>
    </message>
    <message>
        <source>in der untersten Reihe liegt nie eine</source>
        <translation>the bottom row never holds one</translation>
    </message>
    <message>
        <source>neben dem Startfeld liegt in diesem Spiel nie eine</source>
        <translation>in this game the squares next to the starting square never hold one</translation>
    </message>
    <message>
        <source>das folgt schon aus den Regeln</source>
        <translation>the rules alone say so</translation>
    </message>
    <message>
        <source>%1 wird von %2 bedroht, und nur von %3 aus kann %4 %1 bedrohen</source>
        <translation>%1 is threatened by %2, and only from %3 can %4 threaten %1</translation>
    </message>
    <message>
        <source>%1 wird von %2 bedroht, und da %3 frei ist, kann %4 %1 nur von %5 aus bedrohen</source>
        <translation>%1 is threatened by %2, and as %3 is empty, %4 can threaten %1 only from %5</translation>
    </message>
    <message>
        <source>%1 wird von %2 bedroht, und da %3 frei sind, kann %4 %1 nur von %5 aus bedrohen</source>
        <translation>%1 is threatened by %2, and as %3 are empty, %4 can threaten %1 only from %5</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>die Hinweise auf %1</source>
        <translation>the clues on %1</translation>
    </message>
    <message>
        <source>das freie Feld %1</source>
        <translation>the empty square %1</translation>
    </message>
    <message>
        <source>die freien Felder %1</source>
        <translation>the empty squares %1</translation>
    </message>
    <message>
        <source>die gefundene Figur auf %1</source>
        <translation>the piece found on %1</translation>
    </message>
    <message>
        <source>die gefundenen Figuren auf %1</source>
        <translation>the pieces found on %1</translation>
    </message>
    <message>
        <source>das beweisen zusammen %1</source>
        <translation>together, %1 prove it</translation>
    </message>
    <message>
        <source>, und </source>
        <translation>, and </translation>
    </message>
    <message>
        <source>Kein Zug war sicher.</source>
        <translation>No move was safe.</translation>
    </message>
    <message>
        <source>Sicher war: %1 markieren.</source>
        <translation>Marking %1 would have been safe.</translation>
    </message>
    <message>
        <source>Sicher war: %1.</source>
        <translation>Moving to %1 would have been safe.</translation>
    </message>
    <message>
        <source>Auf %1 liegt eine Figur</source>
        <translation>There is a piece on %1</translation>
    </message>
    <message>
        <source>Auf %1 liegt keine Figur</source>
        <translation>There is no piece on %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Das war geraten: über %1 bewiesen die Hinweise nichts.</source>
        <translation>That was a guess: the clues proved nothing about %1.</translation>
    </message>
    <message>
        <source>Die Hinweise bewiesen eine Figur auf %1: %2.</source>
        <translation>The clues proved that there is a piece on %1: %2.</translation>
    </message>
    <message>
        <source>Die Hinweise bewiesen, dass auf %1 keine Figur liegt: %2.</source>
        <translation>The clues proved that there is no piece on %1: %2.</translation>
    </message>
    <message>
        <source>keinem Bauern</source>
        <comment>nicht gezeigt</comment>
        <translation>a pawn</translation>
    </message>
    <message>
        <source>keinem Läufer</source>
        <comment>nicht gezeigt</comment>
        <translation>a bishop</translation>
    </message>
    <message>
        <source>keinem Springer</source>
        <comment>nicht gezeigt</comment>
        <translation>a knight</translation>
    </message>
    <message>
        <source>keinem Turm</source>
        <comment>nicht gezeigt</comment>
        <translation>a rook</translation>
    </message>
    <message>
        <source>keiner Dame</source>
        <comment>nicht gezeigt</comment>
        <translation>a queen</translation>
    </message>
    <message>
        <source>keinem König</source>
        <comment>nicht gezeigt</comment>
        <translation>a king</translation>
    </message>
    <message>
        <source> und </source>
        <comment>nicht gezeigt</comment>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 wird von %2 bedroht</source>
        <comment>nicht gezeigt</comment>
        <translation>%1 is not threatened by %2</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <comment>nicht gezeigt</comment>
        <translation>%1 not by %2</translation>
    </message>
    <message>
        <source> und </source>
        <comment>Teile eines langen Beweises</comment>
        <translation>, and </translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Bauer</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>ein Bauer</source>
        <translation>a pawn</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>ein Läufer</source>
        <translation>a bishop</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>ein Springer</source>
        <translation>a knight</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>ein Turm</source>
        <translation>a rook</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>eine Dame</source>
        <translation>a queen</translation>
    </message>
    <message>
        <source>König</source>
        <translation>king</translation>
    </message>
    <message>
        <source>ein König</source>
        <translation>a king</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Gefunden</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Leben</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>explosion</translation>
    </message>
    <message>
        <source>weiße Dame, nicht bedroht</source>
        <translation>white queen, not threatened</translation>
    </message>
    <message>
        <source>weiße Dame, bedroht von %1</source>
        <translation>white queen, threatened by %1</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>%1 gefunden</source>
        <translation>%1 found</translation>
    </message>
    <message>
        <source>dort lag %1</source>
        <translation>%1 was hidden there</translation>
    </message>
    <message>
        <source>die Zeit ist abgelaufen</source>
        <translation>time is up</translation>
    </message>
    <message>
        <source>fünf Fehler</source>
        <translation>five errors</translation>
    </message>
    <message>
        <source>Explosion auf %1, %2. Weiter mit W.</source>
        <translation>Explosion on %1, %2. Press W to go on.</translation>
    </message>
    <message>
        <source>Tipp: hier liegt bewiesen eine Figur, markieren</source>
        <translation>Hint: a piece is proven to lie here, mark it</translation>
    </message>
    <message>
        <source>Tipp: bewiesen frei, hierhin ziehen</source>
        <translation>Hint: proven empty, move here</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Bedroht: %1</source>
        <translation>Threats: %1</translation>
    </message>
    <message>
        <source>Runde gewonnen! Weiter mit W.</source>
        <translation>Round won! Press W to go on.</translation>
    </message>
    <message>
        <source>Pause. Weiter mit Strg+W.</source>
        <translation>Paused. Press Ctrl+W to resume.</translation>
    </message>
    <message>
        <source>Weiter.</source>
        <translation>Resumed.</translation>
    </message>
    <message>
        <source>Noch %1 Sekunden.</source>
        <translation>%1 seconds left.</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Nach rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Nach links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Weiter (W)</source>
        <translation>Continue (W)</translation>
    </message>
    <message>
        <source>%1: frei. Fehler %2, %3 Punkte abgezogen.</source>
        <translation>%1: empty. Error %2, %3 points off.</translation>
    </message>
    <message>
        <source>%1: %2 gefunden. %3 Punkte gutgeschrieben.</source>
        <translation>%1: %2 found. %3 points scored.</translation>
    </message>
    <message>
        <source>Tipp: hierhin gehen und den Hinweis neu lesen</source>
        <translation>Hint: go here and read the clue again</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Die Statistik lässt sich nicht lesen: %1</source>
        <translation>The statistics cannot be read: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist beschädigt und wird neu begonnen.</source>
        <translation>The statistics are damaged and start afresh.</translation>
    </message>
    <message>
        <source>
Die alte Datei liegt jetzt unter
%1</source>
        <translation>
The old file now lies at
%1</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gespeichert werden. %1</source>
        <translation>The statistics cannot be saved. %1</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Runden gespielt</source>
        <translation>Rounds played</translation>
    </message>
    <message>
        <source>Runden gewonnen</source>
        <translation>Rounds won</translation>
    </message>
    <message>
        <source>Figuren gefunden</source>
        <translation>Figures found</translation>
    </message>
    <message>
        <source>Explosionen: versteckte Figur</source>
        <translation>Explosions: hidden figure</translation>
    </message>
    <message>
        <source>Explosionen: fünf Fehler</source>
        <translation>Explosions: five errors</translation>
    </message>
    <message>
        <source>Explosionen: Zeit abgelaufen</source>
        <translation>Explosions: time up</translation>
    </message>
    <message>
        <source>Bestes Spiel</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>Beste Runde</source>
        <translation>Best round</translation>
    </message>
    <message>
        <source>Durchschnitt je Spiel</source>
        <translation>Mean per game</translation>
    </message>
    <message>
        <source>Spiele mit Tipp</source>
        <translation>Games with a hint</translation>
    </message>
    <message>
        <source>1 Figurensatz</source>
        <translation>1 set of figures</translation>
    </message>
    <message>
        <source>2 Figurensätze</source>
        <translation>2 sets of figures</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <translation>%1 sec.</translation>
    </message>
    <message>
        <source>Geschützter Bereich</source>
        <translation>Protected area</translation>
    </message>
    <message>
        <source>ohne Schutz</source>
        <translation>no protection</translation>
    </message>
    <message>
        <source>Ohne Raten</source>
        <translation>No guessing</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistik &amp;löschen</source>
        <translation>&amp;Clear statistics</translation>
    </message>
    <message>
        <source>Punkte der letzten %1 Spiele</source>
        <translation>Points of the last %1 games</translation>
    </message>
    <message>
        <source>Spiel mit Tipp</source>
        <translation>Game with a hint</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Sollen alle Statistiken wirklich gelöscht werden?</source>
        <translation>Really clear all statistics?</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>Der Ordner &quot;%1&quot; lässt sich nicht anlegen.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lässt sich nicht schreiben: %2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
</context>
</TS>
