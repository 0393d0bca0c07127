<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChangeMenu</name>
    <message>
        <source>&amp;Put To Move</source>
        <extracomment>Changes &quot;put&quot; at the start of every line to &quot;move&quot;.</extracomment>
        <translation>&amp;Put zu Move</translation>
    </message>
    <message>
        <source>&amp;Move To Put</source>
        <extracomment>Changes &quot;move&quot; at the start of every line to &quot;put&quot;.</extracomment>
        <translation>&amp;Move zu Put</translation>
    </message>
    <message>
        <source>Changes &quot;put&quot; at the start of every line to &quot;move&quot;</source>
        <translation>Ändert „put“ am Anfang jeder Zeile zu „move“</translation>
    </message>
    <message>
        <source>Changes &quot;move&quot; at the start of every line to &quot;put&quot;</source>
        <translation>Ändert „move“ am Anfang jeder Zeile zu „put“</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An editor for movement scripts. With --apply, runs Tools commands on a
script without a window; --where and --map tell where its walk leads.
Qt&apos;s own options (-platform, -style, -reverse ...) go to the window.</source>
        <extracomment>The description in --help, three lines within 80 columns; options stay as they are.</extracomment>
        <translation>Ein Editor für Bewegungsskripte. Mit --apply wendet er Werkzeuge ohne Fenster
auf ein Skript an; --where und --map sagen, wohin sein Weg führt. Die eigenen
Optionen von Qt (-platform, -style, -reverse ...) gehen an das Fenster.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Runs TOOL on FILE; given again, the tools run in that order. TOOL is one of: %1.</source>
        <extracomment>TOOL and FILE are the names of the values in --help; %1 lists the tools&apos; names.</extracomment>
        <translation>Wendet TOOL auf FILE an; mehrfach angegeben, laufen die Werkzeuge in dieser Reihenfolge. TOOL ist eines von: %1.</translation>
    </message>
    <message>
        <source>Writes the result to OUT instead of replacing FILE.</source>
        <translation>Schreibt das Ergebnis nach OUT, statt FILE zu ersetzen.</translation>
    </message>
    <message>
        <source>Writes the map of the walk of FILE to OUT, an SVG or a PNG picture by its suffix.</source>
        <translation>Schreibt die Karte des Wegs von FILE nach OUT, je nach Endung als SVG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>The script to open, or with --apply to rewrite; - is standard input.</source>
        <translation>Das zu öffnende Skript oder mit --apply das umzuschreibende; - ist die Standardeingabe.</translation>
    </message>
    <message>
        <source>
Report problems at &lt;%1&gt;.
</source>
        <translation>
Fehler bitte melden unter &lt;%1&gt;.
</translation>
    </message>
    <message>
        <source>Only one file can be named: %1</source>
        <translation>Es kann nur eine Datei angegeben werden: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Unknown tool &quot;%1&quot;; the tools are: %2</source>
        <translation>Unbekanntes Werkzeug „%1“; die Werkzeuge sind: %2</translation>
    </message>
    <message>
        <source>--map goes with a FILE alone</source>
        <translation>--map verlangt FILE und sonst nichts</translation>
    </message>
    <message>
        <source>--map needs a FILE</source>
        <translation>--map braucht FILE</translation>
    </message>
    <message>
        <source>--map needs a file name</source>
        <translation>--map braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--where goes with a FILE alone</source>
        <translation>--where verlangt FILE und sonst nichts</translation>
    </message>
    <message>
        <source>--where needs a FILE</source>
        <translation>--where braucht FILE</translation>
    </message>
    <message>
        <source>--output and --report go with --apply</source>
        <translation>--output und --report gehen nur mit --apply</translation>
    </message>
    <message>
        <source>Standard input can only be read with --apply</source>
        <translation>Die Standardeingabe kann nur mit --apply gelesen werden</translation>
    </message>
    <message>
        <source>--apply needs a FILE</source>
        <translation>--apply braucht FILE</translation>
    </message>
    <message>
        <source>After the result, lists on standard error the lines the way back of reverse or add-way-back kept as they were, as &quot;line: text&quot;, numbered as the lines of the file written, its header line 1.</source>
        <extracomment>&quot;line: text&quot; is the form of the lines listed, which stays as it is.</extracomment>
        <translation>Listet nach dem Ergebnis auf der Standardfehlerausgabe die Zeilen, die der Rückweg von reverse oder add-way-back unverändert ließ, als „line: text“, gezählt wie die Zeilen der geschriebenen Datei, deren Kopfzeile Zeile 1 ist.</translation>
    </message>
    <message>
        <source>Prints where the walk of FILE ends and where its way back, the script Reverse Script would make, ends, the line that sends it astray numbered as FILE&apos;s lines; exits with 0 when the way back leads to the start and 1 when it does not.</source>
        <translation>Gibt aus, wo der Weg von FILE endet und wo sein Rückweg endet, das Skript, das „Skript umkehren“ daraus machen würde, die Zeile, die ihn abirren lässt, gezählt wie die Zeilen von FILE; endet mit 0, wenn der Rückweg zum Start führt, sonst mit 1.</translation>
    </message>
    <message>
        <source>--report goes with --apply reverse or add-way-back</source>
        <translation>--report geht nur mit --apply reverse oder add-way-back</translation>
    </message>
    <message>
        <source>The game&apos;s map for --where and --apply world-way-back, a TinTin++ map file or Mudlet&apos;s JSON map, the walk starting in room ROOM. Then --where names the room each line reaches and the first line that tries an exit its room does not have, and world-way-back writes the way back the map&apos;s exits take.</source>
        <extracomment>MAP and ROOM are the names of the values in --help; the options stay as they are.</extracomment>
        <translation>Die Karte des Spiels für --where und --apply world-way-back, eine Kartendatei von TinTin++ oder die JSON-Karte von Mudlet; der Weg beginnt im Raum ROOM. Dann nennt --where den Raum, den jede Zeile erreicht, und die erste Zeile, die einen Ausgang versucht, den ihr Raum nicht hat, und world-way-back schreibt den Rückweg, den die Ausgänge der Karte nehmen.</translation>
    </message>
    <message>
        <source>The number of the room of MAP the walk starts in.</source>
        <translation>Die Nummer des Raums von MAP, in dem der Weg beginnt.</translation>
    </message>
    <message>
        <source>--world MAP and --from ROOM go together, with --where or --apply world-way-back</source>
        <translation>--world MAP und --from ROOM gehören zusammen, mit --where oder --apply world-way-back</translation>
    </message>
    <message>
        <source>--world needs a FILE</source>
        <translation>--world braucht FILE</translation>
    </message>
    <message>
        <source>--apply world-way-back goes alone</source>
        <translation>--apply world-way-back geht nur allein</translation>
    </message>
</context>
<context>
    <name>DeleteMenu</name>
    <message>
        <source>&amp;Put</source>
        <extracomment>The prefix &quot;put &quot;: a script&apos;s own word, which may stay as it is.</extracomment>
        <translation>&amp;Put</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>The prefix &quot;move &quot;: a script&apos;s own word, which may stay as it is.</extracomment>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Sneak</source>
        <extracomment>The prefix &quot;sneak &quot;: a script&apos;s own word, which may stay as it is.</extracomment>
        <translation>&amp;Sneak</translation>
    </message>
    <message>
        <source>Move S&amp;neak</source>
        <extracomment>The prefix &quot;move sneak &quot;: a script&apos;s own words, which may stay as they are.</extracomment>
        <translation>Move S&amp;neak</translation>
    </message>
    <message>
        <source>&amp;Double Spacing</source>
        <extracomment>Removes the empty line between each two lines.</extracomment>
        <translation>&amp;Doppelter Zeilenabstand</translation>
    </message>
    <message>
        <source>Takes &quot;put &quot; from the start of every line</source>
        <translation>Nimmt „put “ vom Anfang jeder Zeile</translation>
    </message>
    <message>
        <source>Takes &quot;move &quot; from the start of every line</source>
        <translation>Nimmt „move “ vom Anfang jeder Zeile</translation>
    </message>
    <message>
        <source>Takes &quot;sneak &quot; from the start of every line</source>
        <translation>Nimmt „sneak “ vom Anfang jeder Zeile</translation>
    </message>
    <message>
        <source>Takes &quot;move sneak &quot; from the start of every line</source>
        <translation>Nimmt „move sneak “ vom Anfang jeder Zeile</translation>
    </message>
    <message>
        <source>Removes the empty line between each two lines</source>
        <translation>Entfernt die leere Zeile zwischen je zwei Zeilen</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>&amp;Reload</source>
        <extracomment>The disk change bar&apos;s button that reads the file again, one undo step away.</extracomment>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <extracomment>What a screen reader calls the bar that says the file changed on disk.</extracomment>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <extracomment>The disk change bar&apos;s button that keeps the text in the editor as it is.</extracomment>
        <translation>Meine &amp;Version behalten</translation>
    </message>
    <message>
        <source>The file has been changed by another program.</source>
        <translation>Die Datei wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The file has been removed by another program.</source>
        <translation>Die Datei wurde von einem anderen Programm entfernt.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>Erse&amp;tzen...</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Next &amp;Kept Line</source>
        <extracomment>Goes to the next line that Reverse Script could not turn round and kept as it was.</extracomment>
        <translation>Nächste &amp;behaltene Zeile</translation>
    </message>
    <message>
        <source>Pre&amp;vious Kept Line</source>
        <extracomment>Goes to the previous line that Reverse Script kept as it was.</extracomment>
        <translation>V&amp;orherige behaltene Zeile</translation>
    </message>
    <message>
        <source>Edits the box that has the focus</source>
        <translation>Bearbeitet das Feld, das den Fokus hat</translation>
    </message>
    <message>
        <source>Takes back the last change</source>
        <translation>Nimmt die letzte Änderung zurück</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Stellt die zurückgenommene Änderung wieder her</translation>
    </message>
    <message>
        <source>Moves the selected text to the clipboard</source>
        <translation>Verschiebt den markierten Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copies the selected text to the clipboard</source>
        <translation>Kopiert den markierten Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s text at the cursor</source>
        <translation>Fügt den Text der Zwischenablage am Cursor ein</translation>
    </message>
    <message>
        <source>Deletes the selected text</source>
        <translation>Löscht den markierten Text</translation>
    </message>
    <message>
        <source>Selects the whole text of the box</source>
        <translation>Markiert den ganzen Text des Felds</translation>
    </message>
    <message>
        <source>Looks for a text in the script</source>
        <translation>Sucht einen Text im Skript</translation>
    </message>
    <message>
        <source>Goes to the next place the text is found</source>
        <translation>Geht zur nächsten Fundstelle des Textes</translation>
    </message>
    <message>
        <source>Goes to the place before where the text is found</source>
        <translation>Geht zur vorherigen Fundstelle des Textes</translation>
    </message>
    <message>
        <source>Puts another text in place of what is found</source>
        <translation>Setzt einen anderen Text an die Stelle des Gefundenen</translation>
    </message>
    <message>
        <source>Puts the cursor on the line of the number given</source>
        <translation>Setzt den Cursor auf die Zeile mit der angegebenen Nummer</translation>
    </message>
    <message>
        <source>Goes to the next line Reverse Script kept as it was</source>
        <translation>Geht zur nächsten Zeile, die „Skript umkehren“ unverändert ließ</translation>
    </message>
    <message>
        <source>Goes to the line before that Reverse Script kept as it was</source>
        <translation>Geht zur vorherigen Zeile, die „Skript umkehren“ unverändert ließ</translation>
    </message>
    <message>
        <source>Cop&amp;y as Speedwalk...</source>
        <extracomment>Writes the script in the speedwalk notation of a MUD client, for the clipboard.</extracomment>
        <translation>Als Speedwalk ko&amp;pieren...</translation>
    </message>
    <message>
        <source>Copies the script as a MUD client&apos;s speedwalk</source>
        <translation>Kopiert das Skript als Speedwalk eines MUD-Clients</translation>
    </message>
    <message>
        <source>Paste Speed&amp;walk...</source>
        <extracomment>Reads the clipboard&apos;s speedwalk of a MUD client and puts its steps in the script.</extracomment>
        <translation>Speed&amp;walk einfügen...</translation>
    </message>
    <message>
        <source>Puts the steps of the clipboard&apos;s speedwalk in the script</source>
        <translation>Fügt die Schritte des Speedwalks aus der Zwischenablage in das Skript ein</translation>
    </message>
</context>
<context>
    <name>ExitImportDialog</name>
    <message>
        <source>taken</source>
        <extracomment>What becomes of an imported pair: it is added.</extracomment>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>taken, one-way</source>
        <translation>übernommen, nur in eine Richtung</translation>
    </message>
    <message>
        <source>duplicate, left out</source>
        <extracomment>An imported pair that the table or a row before it holds already.</extracomment>
        <translation>doppelt, ausgelassen</translation>
    </message>
    <message>
        <source>clash: paired with &quot;%1&quot; already, left out</source>
        <extracomment>%1 is the line that the exit is paired with already.</extracomment>
        <translation>Konflikt: schon mit „%1“ gepaart, ausgelassen</translation>
    </message>
    <message>
        <source>its way back &quot;%1&quot; is defined nowhere, left out</source>
        <extracomment>%1 is a zMUD direction letter that no line defines.</extracomment>
        <translation>sein Rückweg „%1“ ist nirgends definiert, ausgelassen</translation>
    </message>
    <message>
        <source>unreadable, left out</source>
        <extracomment>A client&apos;s command whose arguments could not be read.</extracomment>
        <translation>unlesbar, ausgelassen</translation>
    </message>
    <message>
        <source>Import Exit Pairs</source>
        <translation>Ausgangspaare importieren</translation>
    </message>
    <message>
        <source>Pairs to import</source>
        <translation>Zu importierende Paare</translation>
    </message>
    <message>
        <source>&amp;Paste TinTin++ #pathdir or #path ins lines, zMUD or CMUD #DIR lines, or a Mudlet custom_exits table:</source>
        <translation>TinTin++-Zeilen mit #pathdir oder #path ins, #DIR-Zeilen von zMUD oder CMUD oder eine custom_exits-Tabelle von Mudlet &amp;einfügen:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>The preview&apos;s columns: the row&apos;s place in the text, the pair, and what becomes of it.</extracomment>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Way back</source>
        <translation>Rückweg</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Rows found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>&amp;Rows found:</source>
        <translation>&amp;Gefundene Einträge:</translation>
    </message>
    <message>
        <source>&amp;Take Pairs</source>
        <extracomment>Adds the imported pairs marked &quot;taken&quot; to the table.</extracomment>
        <translation>Paare &amp;übernehmen</translation>
    </message>
    <message>
        <source>%1 of %2 rows taken</source>
        <extracomment>Under the preview: how many of the rows found are added.</extracomment>
        <translation>%1 von %2 Einträgen übernommen</translation>
    </message>
</context>
<context>
    <name>ExitsDialog</name>
    <message>
        <source>two-way</source>
        <translation>in beide Richtungen</translation>
    </message>
    <message>
        <source>Exits</source>
        <extracomment>The title of Options &gt; Exits...</extracomment>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The columns of the exit pairs: a line of a script, what the way back turns it into, and whether it goes both ways.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Way back</source>
        <translation>Rückweg</translation>
    </message>
    <message>
        <source>Both ways</source>
        <translation>Beide Richtungen</translation>
    </message>
    <message>
        <source>Exit pairs</source>
        <translation>Ausgangspaare</translation>
    </message>
    <message>
        <source>Exit &amp;pairs: a line and the line that leads back</source>
        <translation>Ausgangs&amp;paare: eine Zeile und die Zeile, die zurückführt</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Paar &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Pair</source>
        <translation>Paar &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Lines that prepare a step</source>
        <translation>Zeilen, die einen Schritt vorbereiten</translation>
    </message>
    <message>
        <source>&amp;Lines that prepare the next step, one a line; (dir) stands for a direction word, as in &quot;open (dir) door&quot;:</source>
        <extracomment>(dir) stays as it is: it is the word a rule writes for a direction.</extracomment>
        <translation>&amp;Zeilen, die den nächsten Schritt vorbereiten, eine pro Zeile; (dir) steht für ein Richtungswort, wie in „open (dir) door“:</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Reason: %1</source>
        <extracomment>In an error box&apos;s details: %1 is the system&apos;s reason.</extracomment>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>In an error box&apos;s details: %1 is the full path of the file.</extracomment>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>New Script</source>
        <extracomment>The title of the save dialog of File &gt; New, which names the new script.</extracomment>
        <translation>Neues Skript</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <extracomment>The title of the save dialog of File &gt; Save As.</extracomment>
        <translation>Skript speichern unter</translation>
    </message>
    <message>
        <source>Another copy of Script Velkar is editing %1, with unsaved changes. Open it here anyway?</source>
        <extracomment>Before a file is opened that another running copy holds unsaved changes to; %1 is the file&apos;s full name.</extracomment>
        <translation>Eine andere Kopie von Script Velkar bearbeitet %1 mit ungespeicherten Änderungen. Trotzdem hier öffnen?</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <extracomment>The submenu of the last five files opened.</extracomment>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Closes the script, not the program.</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Makes, opens, saves and closes scripts</source>
        <translation>Legt Skripte an, öffnet, speichert und schließt sie</translation>
    </message>
    <message>
        <source>Starts a new script under a name you choose</source>
        <translation>Beginnt ein neues Skript unter einem Namen Ihrer Wahl</translation>
    </message>
    <message>
        <source>Opens a script or command file</source>
        <translation>Öffnet ein Skript oder eine Befehlsdatei</translation>
    </message>
    <message>
        <source>Opens one of the last files again</source>
        <translation>Öffnet eine der zuletzt geöffneten Dateien erneut</translation>
    </message>
    <message>
        <source>Opens this file again</source>
        <translation>Öffnet diese Datei erneut</translation>
    </message>
    <message>
        <source>Closes the script, asking first to save changes</source>
        <translation>Schließt das Skript und fragt zuvor, ob Änderungen gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Saves the script and its comment</source>
        <translation>Speichert das Skript und seinen Kommentar</translation>
    </message>
    <message>
        <source>Saves the script under a new name</source>
        <translation>Speichert das Skript unter einem neuen Namen</translation>
    </message>
    <message>
        <source>Ends the program, asking first to save changes</source>
        <translation>Beendet das Programm und fragt zuvor, ob Änderungen gespeichert werden sollen</translation>
    </message>
    <message>
        <source>&amp;Import Speedwalk...</source>
        <extracomment>Reads a file that holds a speedwalk of a MUD client and puts its steps in the script.</extracomment>
        <translation>Speedwalk &amp;importieren...</translation>
    </message>
    <message>
        <source>Puts the steps of a speedwalk file in the script</source>
        <translation>Fügt die Schritte einer Speedwalk-Datei in das Skript ein</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>What a screen reader calls the find bar and its search field.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Rep&amp;lace with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß/klein beachten</translation>
    </message>
    <message>
        <source>Whole l&amp;ine</source>
        <translation>Ganze &amp;Zeile</translation>
    </message>
    <message>
        <source>&amp;Wrap around</source>
        <translation>&amp;Umlaufend suchen</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Said in the status bar when a search finds nothing.</extracomment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <extracomment>Said in the status bar after Replace All; %1 is how many were replaced.</extracomment>
        <translation>Ersetzt: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>The manual and the program&apos;s version</source>
        <translation>Das Handbuch und die Version des Programms</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Opens the manual of the program</source>
        <translation>Öffnet das Handbuch des Programms</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and licence</source>
        <translation>Zeigt die Version und die Lizenz des Programms</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Script Velkar Manual</source>
        <extracomment>The title of the window that shows the user&apos;s manual.</extracomment>
        <translation>Handbuch von Script Velkar</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The list of the manual&apos;s headings.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>Beside the field that searches the manual.</extracomment>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>Find the previous match</source>
        <translation>Vorherigen Treffer suchen</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>Nächsten Treffer suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Said beside the manual&apos;s find field when the text is nowhere in the manual.</extracomment>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>InsertMenu</name>
    <message>
        <source>&amp;Put</source>
        <extracomment>The prefix &quot;put &quot;: a script&apos;s own word, which may stay as it is.</extracomment>
        <translation>&amp;Put</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>The prefix &quot;move &quot;: a script&apos;s own word, which may stay as it is.</extracomment>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>Move &amp;Sneak</source>
        <extracomment>The prefix &quot;move sneak &quot;: a script&apos;s own words, which may stay as they are.</extracomment>
        <translation>Move &amp;Sneak</translation>
    </message>
    <message>
        <source>Puts &quot;put &quot; before every line</source>
        <translation>Setzt „put “ vor jede Zeile</translation>
    </message>
    <message>
        <source>Puts &quot;move &quot; before every line</source>
        <translation>Setzt „move “ vor jede Zeile</translation>
    </message>
    <message>
        <source>Puts &quot;move sneak &quot; before every line</source>
        <translation>Setzt „move sneak “ vor jede Zeile</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This is no journal of unsaved changes</source>
        <translation>Dies ist kein Journal ungespeicherter Änderungen</translation>
    </message>
</context>
<context>
    <name>JournalBar</name>
    <message>
        <source>Unsaved changes not journaled</source>
        <extracomment>What a screen reader calls the bar that says the journal of unsaved changes fails.</extracomment>
        <translation>Ungespeicherte Änderungen ohne Journal</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the bar saying the journal of unsaved changes fails.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unsaved changes will not outlive a crash in this run: %1</source>
        <extracomment>Over the script when the journal of unsaved changes cannot be written; %1 says what failed, %2 the system&apos;s reason.</extracomment>
        <translation>Ungespeicherte Änderungen überstehen in diesem Lauf keinen Absturz: %1</translation>
    </message>
    <message>
        <source>Unsaved changes will not outlive a crash in this run: %1 (%2)</source>
        <translation>Ungespeicherte Änderungen überstehen in diesem Lauf keinen Absturz: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>Journals of unsaved changes are not kept in %1</source>
        <extracomment>Said when the folder of the journals of unsaved changes is not used; %1 is the folder.</extracomment>
        <translation>Journale ungespeicherter Änderungen werden nicht in %1 geführt</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why the folder of the journals is not used.</extracomment>
        <translation>er ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why the folder of the journals is not used.</extracomment>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <extracomment>Why a journal of unsaved changes is not read; %1 is a size in MiB.</extracomment>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is no journal file of your own</source>
        <extracomment>Why a journal of unsaved changes is not taken.</extracomment>
        <translation>es ist keine eigene Journaldatei</translation>
    </message>
</context>
<context>
    <name>KeptLines</name>
    <message>
        <source>one-way</source>
        <extracomment>After a kept line in the kept report: an exit pair with no way back.</extracomment>
        <translation>nur in eine Richtung</translation>
    </message>
    <message>
        <source>moved with its step</source>
        <extracomment>After a line in the kept report that prepares a step, such as &quot;open door&quot;.</extracomment>
        <translation>mit ihrem Schritt verschoben</translation>
    </message>
</context>
<context>
    <name>KeptReport</name>
    <message>
        <source>Kept: %1</source>
        <extracomment>Status panel 3 after Reverse Script: how many lines it could not turn round and kept.</extracomment>
        <translation>Behalten: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>The last line of the kept lines&apos; tooltip, after the first twenty.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>Unknown map format %1; the formats are svg and png</source>
        <extracomment>%1 is the file named for the map; the formats&apos; names stay as they are.</extracomment>
        <translation>Unbekanntes Kartenformat %1; die Formate sind svg und png</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Move</source>
        <extracomment>The map&apos;s legend: a step of &quot;move&quot;.</extracomment>
        <translation>Move</translation>
    </message>
    <message>
        <source>Sneak</source>
        <extracomment>The map&apos;s legend: a step of &quot;move sneak&quot; or &quot;sneak&quot;.</extracomment>
        <translation>Sneak</translation>
    </message>
    <message>
        <source>Put</source>
        <extracomment>The map&apos;s legend: a step of &quot;put&quot;.</extracomment>
        <translation>Put</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The map&apos;s legend: where the walk starts.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The map&apos;s legend: where the walk ends.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Up or down</source>
        <extracomment>The map&apos;s legend: a step to the floor above or below.</extracomment>
        <translation>Hinauf oder hinab</translation>
    </message>
    <message>
        <source>Floor %1</source>
        <extracomment>The map&apos;s legend: the shade of one floor; %1 is its number, 0 where the walk starts.</extracomment>
        <translation>Etage %1</translation>
    </message>
    <message>
        <source>%1 floors in all</source>
        <extracomment>The map&apos;s legend, after the first five floors; %1 is more than five.</extracomment>
        <translation>%1 Etagen insgesamt</translation>
    </message>
    <message>
        <source>Way back</source>
        <extracomment>The map&apos;s legend: the walk of the script Reverse Script would make.</extracomment>
        <translation>Rückweg</translation>
    </message>
    <message>
        <source>Way back ends</source>
        <extracomment>The map&apos;s legend: where the way back ends.</extracomment>
        <translation>Ende des Rückwegs</translation>
    </message>
    <message>
        <source>Kept step</source>
        <extracomment>The map&apos;s legend: the step Reverse Script keeps as it was, where the way back leaves the walk.</extracomment>
        <translation>Behaltener Schritt</translation>
    </message>
    <message>
        <source>Exit pair</source>
        <extracomment>The map&apos;s legend: a line of Options &gt; Exits&apos; pairs, such as &quot;climb tree&quot;, which leads where the map&apos;s grid cannot tell: drawn as a loop at the room where it stands.</extracomment>
        <translation>Ausgangspaar</translation>
    </message>
</context>
<context>
    <name>MapOut</name>
    <message>
        <source>Standard input</source>
        <extracomment>The map&apos;s title when the script was read from standard input.</extracomment>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>MapPane</name>
    <message>
        <source>Map pane</source>
        <extracomment>What a screen reader calls the pane of View &gt; Map.</extracomment>
        <translation>Kartenbereich</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <extracomment>What a screen reader calls the drawing of the walk.</extracomment>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stream write error</source>
        <extracomment>A write to a file failed; the system&apos;s reason follows on its own line.</extracomment>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <extracomment>A file or a tool&apos;s result is larger than the script box can hold.</extracomment>
        <translation>Der Text übersteigt die Kapazität des Textfelds</translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <extracomment>Asked with Yes, No and Cancel before the modified script is closed.</extracomment>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>The text holds half a character, which no file can hold; nothing was written</source>
        <extracomment>The script holds a lone half of a UTF-16 surrogate pair.</extracomment>
        <translation>Der Text enthält ein halbes Zeichen, das keine Datei aufnehmen kann; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>The script box holds text that is not UTF-8</source>
        <translation>Das Skriptfeld enthält Text, der kein UTF-8 ist</translation>
    </message>
    <message>
        <source>The file has been changed by another program. Overwrite it?</source>
        <extracomment>Asked with Yes and No before a save.</extracomment>
        <translation>Die Datei wurde von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>The file has been removed by another program. Save it again?</source>
        <extracomment>Asked with Yes and No before a save.</extracomment>
        <translation>Die Datei wurde von einem anderen Programm entfernt. Erneut speichern?</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: it holds a NUL byte, which scripts cannot contain</source>
        <translation>Datei %1 kann nicht geöffnet werden: Sie enthält ein NUL-Byte, das in Skripten nicht vorkommen darf</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings store, which stays as it is.</extracomment>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Cannot read the settings in %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Die Einstellungen in %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the settings in %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the script box holds at most %1 characters, each line break counted as two</source>
        <extracomment>The reason shown under &quot;Text exceeds memo capacity&quot;; %1 is a number of characters.</extracomment>
        <translation>das Skriptfeld fasst höchstens %1 Zeichen, jeder Zeilenumbruch zählt doppelt</translation>
    </message>
    <message>
        <source>%1; the file&apos;s old text is kept in %2</source>
        <extracomment>%1 is why a save failed, %2 the backup file that keeps the file&apos;s old text.</extracomment>
        <translation>%1; der alte Text der Datei ist in %2 erhalten</translation>
    </message>
    <message>
        <source>A save of this file did not finish. What the file held before that save is kept in %1</source>
        <extracomment>Said when a file is opened; %1 is one or more backup files, separated by commas.</extracomment>
        <translation>Ein Speichern dieser Datei wurde nicht abgeschlossen. Was die Datei davor enthielt, ist in %1 erhalten</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings store, which stays as it is.</extracomment>
        <translation>Die Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>A save of this file did not finish. The text it was saving is kept in %1</source>
        <extracomment>Said when a file is opened; %1 is one or more hidden files, separated by commas.</extracomment>
        <translation>Ein Speichern dieser Datei wurde nicht abgeschlossen. Der Text, der gespeichert werden sollte, ist in %1 erhalten</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the settings file is not read: something else than a file stands at its name.</extracomment>
        <translation>die Datei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <extracomment>Why the settings file is not read; %1 is a size in MiB.</extracomment>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>This file is saved as Latin-1, which cannot hold some of its characters. Save it as UTF-8?</source>
        <extracomment>Asked with Yes and Cancel before a save that Latin-1 cannot hold.</extracomment>
        <translation>Diese Datei wird als Latin-1 gespeichert, das einige ihrer Zeichen nicht aufnehmen kann. Als UTF-8 speichern?</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <extracomment>The reason shown under &quot;Cannot open file ...&quot;.</extracomment>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>Cannot load %1</source>
        <extracomment>A part of the program could not be loaded; %1 is its file name, the reason follows.</extracomment>
        <translation>%1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Line %1 is longer than the %2 characters a line can hold</source>
        <extracomment>A file or an edit would give the script box a line it does not take; %1 is the line&apos;s number, %2 a number of characters.</extracomment>
        <translation>Zeile %1 ist länger als die %2 Zeichen, die eine Zeile fassen kann</translation>
    </message>
    <message>
        <source>a link of another user in a shared folder</source>
        <extracomment>Why a file is not written: its name is another user&apos;s link in a folder such as /tmp.</extracomment>
        <translation>ein Link eines anderen Benutzers in einem gemeinsamen Ordner</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Start-Up</source>
        <extracomment>What the program shows when it starts: the submenu&apos;s three choices.</extracomment>
        <translation>&amp;Programmstart</translation>
    </message>
    <message>
        <source>How the program starts</source>
        <translation>Wie das Programm startet</translation>
    </message>
    <message>
        <source>Chooses what the program shows when it starts</source>
        <translation>Wählt, was das Programm beim Start zeigt</translation>
    </message>
    <message>
        <source>&amp;Exits...</source>
        <extracomment>Opens the dialog of the exits the way back knows beyond the compass, and the doors.</extracomment>
        <translation>&amp;Ausgänge...</translation>
    </message>
    <message>
        <source>Tells the way back the exits beyond the compass and the lines that prepare a step</source>
        <translation>Nennt dem Rückweg die Ausgänge jenseits der Himmelsrichtungen und die Zeilen, die einen Schritt vorbereiten</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <source>Velkar Files (*.vlk, *.cmd)</source>
        <extracomment>The file type of the Open dialog; the patterns in parentheses stay as they are.</extracomment>
        <translation>Velkar-Dateien (*.vlk, *.cmd)</translation>
    </message>
    <message>
        <source>Velkar Script File (*.vlk)</source>
        <extracomment>A file type of the Save dialogs; the pattern in parentheses stays as it is.</extracomment>
        <translation>Velkar-Skriptdatei (*.vlk)</translation>
    </message>
    <message>
        <source>Velkar Command File (*.cmd)</source>
        <extracomment>A file type of the Save dialogs; the pattern in parentheses stays as it is.</extracomment>
        <translation>Velkar-Befehlsdatei (*.cmd)</translation>
    </message>
    <message>
        <source>Open Script</source>
        <extracomment>The title of File &gt; Open&apos;s dialog.</extracomment>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that puts the unsaved changes of a stopped run back into the window.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>The button that throws the unsaved changes of a stopped run away.</extracomment>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>The button that keeps the unsaved changes of a stopped run for the next start.</extracomment>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>A journal of unsaved changes cannot be read, and is kept: %1 (%2)</source>
        <translation>Ein Journal ungespeicherter Änderungen kann nicht gelesen werden und bleibt erhalten: %1 (%2)</translation>
    </message>
    <message>
        <source>Script Velkar stopped with unsaved changes to %1, last changed %2.</source>
        <translation>Script Velkar wurde mit ungespeicherten Änderungen an %1 beendet (zuletzt geändert: %2).</translation>
    </message>
    <message>
        <source>The file has changed on disk since: recovered, they wait in the window to be saved over it or under another name.</source>
        <translation>Die Datei wurde seitdem auf dem Datenträger geändert: Wiederhergestellt warten die Änderungen im Fenster darauf, über sie oder unter einem anderen Namen gespeichert zu werden.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>it is not UTF-8 or UTF-16 text</source>
        <extracomment>Why the settings file cannot be read.</extracomment>
        <translation>die Datei ist kein UTF-8- oder UTF-16-Text</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <extracomment>Why the settings file cannot be read; %1 is the file&apos;s first line, never translated.</extracomment>
        <translation>die Datei beginnt nicht mit „%1“</translation>
    </message>
</context>
<context>
    <name>RoomChooser</name>
    <message>
        <source>Number</source>
        <extracomment>The columns of the world map&apos;s rooms: a room&apos;s number, its name, and its area.</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Start Room</source>
        <extracomment>The title of the dialog that chooses the room of the world map the script starts in.</extracomment>
        <translation>Startraum</translation>
    </message>
    <message>
        <source>&amp;Find a room by its number, name or area:</source>
        <extracomment>The field that narrows the list of rooms to those with these words.</extracomment>
        <translation>Raum nach Nummer, Name oder Gebiet &amp;suchen:</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>at the start</source>
        <extracomment>Where the walk ends, after &quot;Walk ends&quot;.</extracomment>
        <translation>am Start</translation>
    </message>
    <message>
        <source>%1 room %2</source>
        <extracomment>%1 is 1; %2 is a script&apos;s direction (n, s, e or w), which stays as it is.</extracomment>
        <translation>%1 Raum %2</translation>
    </message>
    <message>
        <source>%1 rooms %2</source>
        <extracomment>%1 is more than 1; %2 is a script&apos;s direction (n, s, e or w), which stays as it is.</extracomment>
        <translation>%1 Räume %2</translation>
    </message>
    <message>
        <source>%1 floor %2</source>
        <extracomment>%1 is 1; %2 is a script&apos;s direction (up or down), which stays as it is.</extracomment>
        <translation>%1 Etage %2</translation>
    </message>
    <message>
        <source>%1 floors %2</source>
        <extracomment>%1 is more than 1; %2 is a script&apos;s direction (up or down), which stays as it is.</extracomment>
        <translation>%1 Etagen %2</translation>
    </message>
    <message>
        <source>Walk ends %1</source>
        <extracomment>%1 is &quot;at the start&quot; or steps in a script&apos;s own words, such as &quot;2 n, 1 e, 1 up&quot;.</extracomment>
        <translation>Weg endet %1</translation>
    </message>
    <message>
        <source>Way back ends at the start</source>
        <translation>Rückweg endet am Start</translation>
    </message>
    <message>
        <source>Way back ends %1 of the start</source>
        <extracomment>%1 lists how far the way back ends from the start, such as &quot;2 rooms n, 1 floor up&quot;.</extracomment>
        <translation>Rückweg endet %1 vom Start</translation>
    </message>
    <message>
        <source>: line %1 &apos;%2&apos; was kept</source>
        <extracomment>Follows &quot;Way back ends ... of the start&quot;; %1 is a line number, %2 that line&apos;s text.</extracomment>
        <translation>: Zeile %1 „%2“ wurde behalten</translation>
    </message>
</context>
<context>
    <name>Said</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>After a usage error; %1 is the program&apos;s name.</extracomment>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>Speedwalk</name>
    <message>
        <source>It holds no step</source>
        <translation>Er enthält keinen Schritt</translation>
    </message>
    <message>
        <source>The speedwalk cannot be read at column %1</source>
        <extracomment>%1 is the column where the speedwalk goes wrong, counted from 1; the reason follows.</extracomment>
        <translation>Der Speedwalk kann in Spalte %1 nicht gelesen werden</translation>
    </message>
    <message>
        <source>It walks more than %1 steps</source>
        <translation>Er geht mehr als %1 Schritte</translation>
    </message>
    <message>
        <source>The brackets hold no command</source>
        <translation>Die Klammern enthalten keinen Befehl</translation>
    </message>
    <message>
        <source>An empty command stands before &quot;%1&quot;</source>
        <translation>Vor „%1“ steht ein leerer Befehl</translation>
    </message>
    <message>
        <source>A count goes from 1 to %1</source>
        <extracomment>A count before a step of a speedwalk, such as the 4 of &quot;4n&quot;; %1 is the largest.</extracomment>
        <translation>Eine Wiederholungszahl reicht von 1 bis %1</translation>
    </message>
    <message>
        <source>A count needs a step after it</source>
        <translation>Nach einer Wiederholungszahl muss ein Schritt folgen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a direction after it</source>
        <translation>Nach „%1“ muss eine Richtung folgen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is never closed</source>
        <translation>„%1“ wird nie geschlossen</translation>
    </message>
    <message>
        <source>A command in brackets holds a line break</source>
        <translation>Ein Befehl in Klammern enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no step of this notation</source>
        <extracomment>%1 is a character of the speedwalk.</extracomment>
        <translation>„%1“ ist kein Schritt dieser Notation</translation>
    </message>
    <message>
        <source>The speedwalk starts with &quot;%1&quot;</source>
        <translation>Der Speedwalk beginnt mit „%1“</translation>
    </message>
    <message>
        <source>An empty step stands before &quot;%1&quot;</source>
        <translation>Vor „%1“ steht ein leerer Schritt</translation>
    </message>
    <message>
        <source>An empty step stands at the end</source>
        <translation>Am Ende steht ein leerer Schritt</translation>
    </message>
</context>
<context>
    <name>SpeedwalkCommands</name>
    <message>
        <source>The way back of &quot;%1&quot; is &quot;%2&quot;</source>
        <extracomment>A line the speedwalk gave and its way back, which the script cannot hold.</extracomment>
        <translation>Der Rückweg von „%1“ ist „%2“</translation>
    </message>
    <message>
        <source>Line %1 cannot be written in %2 and is left out: %3</source>
        <extracomment>%1 is a line number (the header is line 1), %2 a client&apos;s name, %3 the line.</extracomment>
        <translation>Zeile %1 lässt sich in %2 nicht schreiben und wird ausgelassen: %3</translation>
    </message>
    <message>
        <source>DIALECT is one of: %1.</source>
        <extracomment>%1 lists the dialects&apos; names.</extracomment>
        <translation>DIALECT ist einer von: %1.</translation>
    </message>
    <message>
        <source>Reads the speedwalk in FILE, or standard input, and writes it as a script to OUT or standard output. </source>
        <translation>Liest den Speedwalk aus FILE oder von der Standardeingabe und schreibt ihn als Skript nach OUT oder auf die Standardausgabe. </translation>
    </message>
    <message>
        <source>Writes the script FILE as a speedwalk to OUT or standard output, naming on standard error the lines the dialect cannot hold, and exits with 1 when there are any.</source>
        <translation>Schreibt das Skript FILE als Speedwalk nach OUT oder auf die Standardausgabe, nennt auf der Standardfehlerausgabe die Zeilen, die der Dialekt nicht fassen kann, und endet mit 1, wenn es solche gibt.</translation>
    </message>
    <message>
        <source>--%1 goes with FILE and --output alone</source>
        <extracomment>%1 is the option&apos;s name, which stays as it is.</extracomment>
        <translation>--%1 verlangt FILE und sonst nur --output</translation>
    </message>
    <message>
        <source>Unknown dialect &quot;%1&quot;; the dialects are: %2</source>
        <translation>Unbekannter Dialekt „%1“; die Dialekte sind: %2</translation>
    </message>
    <message>
        <source>--to-speedwalk needs a FILE</source>
        <translation>--to-speedwalk braucht FILE</translation>
    </message>
    <message>
        <source>Paste Speedwalk</source>
        <extracomment>The title of Edit &gt; Paste Speedwalk&apos;s dialog.</extracomment>
        <translation>Speedwalk einfügen</translation>
    </message>
    <message>
        <source>Import Speedwalk</source>
        <extracomment>The title of File &gt; Import Speedwalk&apos;s dialogs.</extracomment>
        <translation>Speedwalk importieren</translation>
    </message>
</context>
<context>
    <name>SpeedwalkReadDialog</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a MUD client&apos;s name, %2 a speedwalk in its notation.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation>Dialekt</translation>
    </message>
    <message>
        <source>Speedwalk</source>
        <translation>Speedwalk</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>Puts the speedwalk&apos;s lines in the script.</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Dialect:</source>
        <translation>&amp;Dialekt:</translation>
    </message>
    <message>
        <source>&amp;Speedwalk:</source>
        <translation>&amp;Speedwalk:</translation>
    </message>
    <message>
        <source>&amp;Lines:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; back &quot;%2&quot;</source>
        <translation>„%1“ zurück „%2“</translation>
    </message>
    <message>
        <source>Lines read: %1</source>
        <extracomment>Under the lines: %1 is their number.</extracomment>
        <translation>Gelesene Zeilen: %1</translation>
    </message>
    <message>
        <source>Ways back it names: %1</source>
        <extracomment>%1 lists the ways back the speedwalk names, which the exits table may hold.</extracomment>
        <translation>Genannte Rückwege: %1</translation>
    </message>
</context>
<context>
    <name>SpeedwalkWriteDialog</name>
    <message>
        <source>Copy as Speedwalk</source>
        <extracomment>The title of Edit &gt; Copy as Speedwalk&apos;s dialog.</extracomment>
        <translation>Als Speedwalk kopieren</translation>
    </message>
    <message>
        <source>Speedwalk</source>
        <translation>Speedwalk</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Ausgelassene Zeilen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Puts the speedwalk on the clipboard.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Dialect:</source>
        <translation>&amp;Dialekt:</translation>
    </message>
    <message>
        <source>&amp;Speedwalk:</source>
        <translation>&amp;Speedwalk:</translation>
    </message>
    <message>
        <source>Lines &amp;left out:</source>
        <extracomment>The lines of the script the dialect has no notation for.</extracomment>
        <translation>Ausge&amp;lassene Zeilen:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>In the box of the lines left out, when there are none.</extracomment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>StartUpMenu</name>
    <message>
        <source>&amp;No Dialog</source>
        <extracomment>At start-up: no dialog.</extracomment>
        <translation>&amp;Kein Dialog</translation>
    </message>
    <message>
        <source>&amp;Open File Dialog</source>
        <extracomment>At start-up: the dialog that opens a file.</extracomment>
        <translation>Dialog zum Ö&amp;ffnen einer Datei</translation>
    </message>
    <message>
        <source>N&amp;ew File Dialog</source>
        <extracomment>At start-up: the dialog that names a new file.</extracomment>
        <translation>Dialog für eine &amp;neue Datei</translation>
    </message>
    <message>
        <source>Starts with no script and no dialog</source>
        <translation>Startet ohne Skript und ohne Dialog</translation>
    </message>
    <message>
        <source>Starts by asking for a script to open</source>
        <translation>Fragt beim Start nach einem Skript zum Öffnen</translation>
    </message>
    <message>
        <source>Starts by asking for the name of a new script</source>
        <translation>Fragt beim Start nach dem Namen eines neuen Skripts</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About Script Velkar</source>
        <extracomment>The About box&apos;s title; the box is 262 pixels wide, so a long title is cut short.</extracomment>
        <translation>Über Script Velkar</translation>
    </message>
    <message>
        <source>Free to pass on under GPL 3 or later.</source>
        <extracomment>The licence line of the About box: the program is free software under the GNU GPL, version 3 or any later version. Keep it short; the box is 254 pixels wide.</extracomment>
        <translation>Frei weiterzugeben unter GPL 3 oder später.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Lines: %1</source>
        <extracomment>Status panel 1: how many lines the script has.</extracomment>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Status panel 2, while the script or its comment has changes not saved.</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Comment panel</source>
        <extracomment>What a screen reader calls the panel that holds the script&apos;s comment line.</extracomment>
        <translation>Kommentarbereich</translation>
    </message>
    <message>
        <source>Script panel</source>
        <translation>Skriptbereich</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>What a screen reader calls the script box.</extracomment>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader calls the comment box.</extracomment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Statusbereich</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What a screen reader calls the status bar.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <extracomment>The title of Edit &gt; Go to Line&apos;s dialog.</extracomment>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Line (1 to %1):</source>
        <extracomment>%1 is the script&apos;s number of lines.</extracomment>
        <translation>&amp;Zeile (1 bis %1):</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <extracomment>The status bar&apos;s panel of the caret&apos;s place: its line and its column, both from 1.</extracomment>
        <translation>Z %1, Sp %2</translation>
    </message>
    <message>
        <source>There was no %1: it is a new script</source>
        <translation>%1 gab es nicht: Es ist jetzt ein neues Skript</translation>
    </message>
    <message>
        <source>UTF-8 with mark</source>
        <extracomment>The status bar&apos;s name of a file in UTF-8 that begins with a byte-order mark.</extracomment>
        <translation>UTF-8 mit BOM</translation>
    </message>
    <message>
        <source>Latin-1 with mark</source>
        <extracomment>The status bar&apos;s name of a file in Latin-1 that begins with a UTF-8 byte-order mark.</extracomment>
        <translation>Latin-1 mit BOM</translation>
    </message>
</context>
<context>
    <name>TGauge</name>
    <message>
        <source>%1%</source>
        <extracomment>The progress window&apos;s gauge; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ToolRun</name>
    <message>
        <source>Shortened: 1 line</source>
        <extracomment>The status bar after Tools &gt; Shorten Walk cut one line.</extracomment>
        <translation>Gekürzt: 1 Zeile</translation>
    </message>
    <message>
        <source>Shortened: %1 lines</source>
        <translation>Gekürzt: %1 Zeilen</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Reverse Script</source>
        <extracomment>Rewrites the script as the way back: the last step first, each one turned round.</extracomment>
        <translation>Skript &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>The submenu that puts a prefix before every line.</extracomment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Turbo Scripting</source>
        <extracomment>The submenu that rewrites the script to run faster, at three speeds.</extracomment>
        <translation>&amp;Turbo-Scripting</translation>
    </message>
    <message>
        <source>Rewrites the whole script</source>
        <translation>Schreibt das ganze Skript um</translation>
    </message>
    <message>
        <source>Rewrites the script as the way back: the last step first, each one turned round</source>
        <translation>Schreibt das Skript als Rückweg um: den letzten Schritt zuerst, jeden umgekehrt</translation>
    </message>
    <message>
        <source>Puts a word before every line</source>
        <translation>Setzt ein Wort vor jede Zeile</translation>
    </message>
    <message>
        <source>Takes a word from the start of every line</source>
        <translation>Nimmt ein Wort vom Anfang jeder Zeile</translation>
    </message>
    <message>
        <source>Changes the first word of every line</source>
        <translation>Ändert das erste Wort jeder Zeile</translation>
    </message>
    <message>
        <source>Rewrites the script to run faster</source>
        <translation>Schreibt das Skript um, damit es schneller läuft</translation>
    </message>
    <message>
        <source>&amp;Shorten Walk</source>
        <extracomment>Cuts the detours out of the walk, so that it visits no room twice.</extracomment>
        <translation>Weg &amp;kürzen</translation>
    </message>
    <message>
        <source>Cuts every detour out of the walk, so that it visits no room twice</source>
        <translation>Schneidet jeden Umweg aus dem Weg, sodass er keinen Raum zweimal betritt</translation>
    </message>
    <message>
        <source>&amp;Add Way Back</source>
        <extracomment>Puts the way back after the script, so that it walks there and back.</extracomment>
        <translation>&amp;Rückweg anhängen</translation>
    </message>
    <message>
        <source>Puts the way back after the script, so that it walks there and back</source>
        <translation>Hängt den Rückweg an das Skript an, sodass es hin und zurück geht</translation>
    </message>
    <message>
        <source>Way Back from the &amp;World Map</source>
        <extracomment>Writes the way back that the world map gives, whatever the exits are called.</extracomment>
        <translation>Rückweg laut &amp;Weltkarte</translation>
    </message>
    <message>
        <source>Gives the way back by the world map&apos;s own exits</source>
        <translation>Ermittelt den Rückweg über die eigenen Ausgänge der Weltkarte</translation>
    </message>
</context>
<context>
    <name>TurboMenu</name>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Realy Fast</source>
        <extracomment>Spelt so on purpose, as users know it; the meaning is &quot;Really Fast&quot;.</extracomment>
        <translation>Seh&amp;r schnell</translation>
    </message>
    <message>
        <source>&amp;Extremely Fast!</source>
        <translation>&amp;Extrem schnell!</translation>
    </message>
    <message>
        <source>Turns every fourth move into a put</source>
        <translation>Macht jedes vierte „move“ zu einem „put“</translation>
    </message>
    <message>
        <source>Turns every third move into a put</source>
        <translation>Macht jedes dritte „move“ zu einem „put“</translation>
    </message>
    <message>
        <source>Turns every second move into a put</source>
        <translation>Macht jedes zweite „move“ zu einem „put“</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Zeilennummern</translation>
    </message>
    <message>
        <source>Show &amp;Commands</source>
        <extracomment>Draws every line by what the tools make of it: movements, puts and lines no tool knows.</extracomment>
        <translation>&amp;Befehle zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Spaces</source>
        <extracomment>Makes spaces and tabs visible.</extracomment>
        <translation>&amp;Leerzeichen zeigen</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <extracomment>Shows the map of the script&apos;s walk beside the script.</extracomment>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>What the window shows of the script</source>
        <translation>Was das Fenster vom Skript zeigt</translation>
    </message>
    <message>
        <source>Shows each line&apos;s number beside it</source>
        <translation>Zeigt die Nummer jeder Zeile daneben</translation>
    </message>
    <message>
        <source>Draws movements, puts and lines no tool knows each in a colour</source>
        <translation>Zeichnet Bewegungen, Puts und Zeilen, die kein Werkzeug kennt, je in einer Farbe</translation>
    </message>
    <message>
        <source>Makes spaces and tabs visible</source>
        <translation>Macht Leerzeichen und Tabulatoren sichtbar</translation>
    </message>
    <message>
        <source>Shows the map of the script&apos;s walk beside it</source>
        <translation>Zeigt die Karte des Wegs des Skripts daneben</translation>
    </message>
    <message>
        <source>&amp;Highlight Current Line</source>
        <translation>Aktuelle Zeile &amp;hervorheben</translation>
    </message>
    <message>
        <source>Gives the cursor&apos;s line a background of its own</source>
        <translation>Gibt der Zeile des Cursors einen eigenen Hintergrund</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Makes the boxes&apos; text larger</source>
        <translation>Vergrößert den Text der Felder</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verkleiner&amp;n</translation>
    </message>
    <message>
        <source>Makes the boxes&apos; text smaller</source>
        <translation>Verkleinert den Text der Felder</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Originalgr&amp;öße</translation>
    </message>
    <message>
        <source>Gives the boxes&apos; text its font&apos;s own size</source>
        <translation>Gibt dem Text der Felder die Größe seiner Schriftart</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>Chooses the boxes&apos; fixed-pitch font and its size</source>
        <translation>Wählt die Festbreitenschrift der Felder und ihre Größe</translation>
    </message>
    <message>
        <source>&amp;World Map...</source>
        <extracomment>Opens a game&apos;s map file and asks for the room the script starts in, to check the script against it room by room.</extracomment>
        <translation>&amp;Weltkarte...</translation>
    </message>
    <message>
        <source>Checks the script room by room against a game&apos;s map file</source>
        <translation>Gleicht das Skript Raum für Raum mit der Kartendatei eines Spiels ab</translation>
    </message>
    <message>
        <source>No Worl&amp;d Map</source>
        <translation>Keine W&amp;eltkarte</translation>
    </message>
    <message>
        <source>Stops checking the script against the world map</source>
        <translation>Beendet den Abgleich des Skripts mit der Weltkarte</translation>
    </message>
</context>
<context>
    <name>ViewOptions</name>
    <message>
        <source>Script Font</source>
        <extracomment>The title of View &gt; Font&apos;s dialog.</extracomment>
        <translation>Schriftart des Skripts</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <source>&quot;%1&quot; is the name of a device on Windows, not of a file</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path, such as CON.</extracomment>
        <translation>„%1“ ist unter Windows der Name eines Geräts, nicht einer Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot or a space, which Windows drops from a name</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path.</extracomment>
        <translation>„%1“ endet auf einen Punkt oder ein Leerzeichen, die Windows aus einem Namen entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that no name holds on Windows (&lt; &gt; : &quot; | ? * or a control character)</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path.</extracomment>
        <translation>„%1“ enthält ein Zeichen, das unter Windows in keinem Namen stehen kann (&lt; &gt; : &quot; | ? * oder ein Steuerzeichen)</translation>
    </message>
</context>
<context>
    <name>World</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a map file, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>room %1 is there twice</source>
        <translation>Raum %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>an exit before any room</source>
        <translation>ein Ausgang vor dem ersten Raum</translation>
    </message>
    <message>
        <source>the map holds no room</source>
        <translation>die Karte enthält keinen Raum</translation>
    </message>
    <message>
        <source>an exit to room %1, which the map does not hold</source>
        <translation>ein Ausgang zu Raum %1, den die Karte nicht enthält</translation>
    </message>
    <message>
        <source>text outside the braces</source>
        <translation>Text außerhalb der geschweiften Klammern</translation>
    </message>
    <message>
        <source>a field is cut off</source>
        <translation>ein Feld ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>der Wert „%2“ für %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 fields where %2 are needed</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 Felder statt der nötigen %2</translation>
    </message>
    <message>
        <source>no &quot;C&quot; line begins the map</source>
        <translation>die Karte beginnt nicht mit einer „C“-Zeile</translation>
    </message>
    <message>
        <source>room number</source>
        <translation>Raumnummer</translation>
    </message>
    <message>
        <source>room flags</source>
        <translation>Raumflags</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>exit flags</source>
        <translation>Ausgangsflags</translation>
    </message>
    <message>
        <source>no valid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s own reason.</extracomment>
        <translation>kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>no Mudlet map of formatVersion 1</source>
        <translation>keine Mudlet-Karte mit formatVersion 1</translation>
    </message>
    <message>
        <source>no &quot;areas&quot; list</source>
        <translation>keine Liste „areas“</translation>
    </message>
    <message>
        <source>a room without an &quot;id&quot;</source>
        <translation>ein Raum ohne „id“</translation>
    </message>
    <message>
        <source>an exit without an &quot;exitId&quot;</source>
        <translation>ein Ausgang ohne „exitId“</translation>
    </message>
    <message>
        <source>an exit without a &quot;name&quot;</source>
        <translation>ein Ausgang ohne „name“</translation>
    </message>
    <message>
        <source>neither a TinTin++ map nor a Mudlet JSON map</source>
        <translation>weder eine Karte von TinTin++ noch eine JSON-Karte von Mudlet</translation>
    </message>
    <message>
        <source>Cannot read map %1</source>
        <extracomment>%1 is a map file&apos;s name; its line and what is wrong follow.</extracomment>
        <translation>Karte %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Line %1: no exit &quot;%2&quot; from %3</source>
        <extracomment>%1 is a line number, %2 a script&apos;s direction (n, sw, up ...), %3 a room&apos;s number and name.</extracomment>
        <translation>Zeile %1: kein Ausgang „%2“ aus Raum %3</translation>
    </message>
    <message>
        <source>Line %1: no way back from %2 to %3</source>
        <extracomment>%1 is a line number, %2 and %3 rooms&apos; numbers and names.</extracomment>
        <translation>Zeile %1: kein Rückweg von Raum %2 nach Raum %3</translation>
    </message>
    <message>
        <source>The way back ends in %1, not in the start room %2</source>
        <translation>Der Rückweg endet in Raum %1, nicht im Startraum %2</translation>
    </message>
    <message>
        <source>one-way, taken round by %1 steps</source>
        <extracomment>A step the map has no exit back for, in the kept report; %1 is a number of steps.</extracomment>
        <translation>nur in eine Richtung, Umweg über %1 Schritte</translation>
    </message>
    <message>
        <source>The map %2 holds no room %1</source>
        <extracomment>%1 is what was given as --from, %2 the map file&apos;s name.</extracomment>
        <translation>Die Karte %2 enthält keinen Raum %1</translation>
    </message>
</context>
<context>
    <name>WorldCheck</name>
    <message>
        <source>no exit &quot;%1&quot;</source>
        <extracomment>The margin of the line a world map&apos;s walk cannot take; %1 the direction tried.</extracomment>
        <translation>kein Ausgang „%1“</translation>
    </message>
    <message>
        <source>World map room</source>
        <extracomment>What a screen reader calls the status panel of the world map&apos;s room of the caret&apos;s line.</extracomment>
        <translation>Raum der Weltkarte</translation>
    </message>
    <message>
        <source>Room %1</source>
        <extracomment>The status panel of the world map&apos;s room after the caret&apos;s line; %1 its number and name.</extracomment>
        <translation>Raum %1</translation>
    </message>
</context>
<context>
    <name>WorldMapPart</name>
    <message>
        <source>Open World Map</source>
        <extracomment>The title of the dialog of View &gt; World Map... that opens a map file.</extracomment>
        <translation>Weltkarte öffnen</translation>
    </message>
    <message>
        <source>World maps (*.tt *.map *.json *.txt)</source>
        <extracomment>The file types of the world map&apos;s dialog; the patterns in parentheses stay as they are.</extracomment>
        <translation>Weltkarten (*.tt *.map *.json *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Checked against the world map from %1</source>
        <extracomment>The status bar once a world map is loaded; %1 is the start room&apos;s number and name.</extracomment>
        <translation>Mit der Weltkarte abgeglichen, ab Raum %1</translation>
    </message>
    <message>
        <source>The world map %1 has no room %2</source>
        <translation>Die Weltkarte %1 hat keinen Raum %2</translation>
    </message>
    <message>
        <source>The way back ends in %1, where the script started</source>
        <extracomment>The status bar after Tools &gt; Way Back from the World Map; %1 is the room&apos;s number and name.</extracomment>
        <translation>Der Rückweg endet in Raum %1, wo das Skript begann</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
</context>
</TS>
