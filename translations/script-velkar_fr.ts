<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChangeMenu</name>
    <message>
        <source>&amp;Put To Move</source>
        <extracomment>Changes &quot;put&quot; at the start of every line to &quot;move&quot;.</extracomment>
        <translation>&amp;Put en Move</translation>
    </message>
    <message>
        <source>&amp;Move To Put</source>
        <extracomment>Changes &quot;move&quot; at the start of every line to &quot;put&quot;.</extracomment>
        <translation>&amp;Move en Put</translation>
    </message>
    <message>
        <source>Changes &quot;put&quot; at the start of every line to &quot;move&quot;</source>
        <translation>Change «&#xa0;put&#xa0;» en «&#xa0;move&#xa0;» au début de chaque ligne</translation>
    </message>
    <message>
        <source>Changes &quot;move&quot; at the start of every line to &quot;put&quot;</source>
        <translation>Change «&#xa0;move&#xa0;» en «&#xa0;put&#xa0;» au début de chaque ligne</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An editor for movement scripts. With --apply, runs Tools commands on a
script without a window; --where and --map tell where its walk leads.
Qt&apos;s own options (-platform, -style, -reverse ...) go to the window.</source>
        <extracomment>The description in --help, three lines within 80 columns; options stay as they are.</extracomment>
        <translation>Un éditeur de scripts de déplacement. Avec --apply, applique les outils à un
script sans fenêtre&#xa0;; --where et --map disent où mène son trajet. Les options
propres à Qt (-platform, -style, -reverse ...) vont à la fenêtre.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Runs TOOL on FILE; given again, the tools run in that order. TOOL is one of: %1.</source>
        <extracomment>TOOL and FILE are the names of the values in --help; %1 lists the tools&apos; names.</extracomment>
        <translation>Applique TOOL à FILE&#xa0;; répétée, les outils s’appliquent dans cet ordre. TOOL est l’un de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Writes the result to OUT instead of replacing FILE.</source>
        <translation>Écrit le résultat dans OUT au lieu de remplacer FILE.</translation>
    </message>
    <message>
        <source>Writes the map of the walk of FILE to OUT, an SVG or a PNG picture by its suffix.</source>
        <translation>Écrit la carte du trajet de FILE dans OUT, une image SVG ou PNG selon son suffixe.</translation>
    </message>
    <message>
        <source>The script to open, or with --apply to rewrite; - is standard input.</source>
        <translation>Le script à ouvrir, ou avec --apply à réécrire&#xa0;; - est l’entrée standard.</translation>
    </message>
    <message>
        <source>
Report problems at &lt;%1&gt;.
</source>
        <translation>
Signalez les problèmes à &lt;%1&gt;.
</translation>
    </message>
    <message>
        <source>Only one file can be named: %1</source>
        <translation>Un seul fichier peut être nommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>Unknown tool &quot;%1&quot;; the tools are: %2</source>
        <translation>Outil inconnu «&#xa0;%1&#xa0;»&#xa0;; les outils sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>--map goes with a FILE alone</source>
        <translation>--map ne va qu’avec FILE seul</translation>
    </message>
    <message>
        <source>--map needs a FILE</source>
        <translation>--map demande FILE</translation>
    </message>
    <message>
        <source>--map needs a file name</source>
        <translation>--map demande un nom de fichier</translation>
    </message>
    <message>
        <source>--where goes with a FILE alone</source>
        <translation>--where ne va qu’avec FILE seul</translation>
    </message>
    <message>
        <source>--where needs a FILE</source>
        <translation>--where demande FILE</translation>
    </message>
    <message>
        <source>--output and --report go with --apply</source>
        <translation>--output et --report vont avec --apply</translation>
    </message>
    <message>
        <source>Standard input can only be read with --apply</source>
        <translation>L’entrée standard ne peut être lue qu’avec --apply</translation>
    </message>
    <message>
        <source>--apply needs a FILE</source>
        <translation>--apply demande FILE</translation>
    </message>
    <message>
        <source>After the result, lists on standard error the lines the way back of reverse or add-way-back kept as they were, as &quot;line: text&quot;, numbered as the lines of the file written, its header line 1.</source>
        <extracomment>&quot;line: text&quot; is the form of the lines listed, which stays as it is.</extracomment>
        <translation>Après le résultat, liste sur la sortie d’erreur les lignes que le retour de reverse ou add-way-back a laissées telles quelles, sous la forme «&#xa0;line: text&#xa0;», numérotées comme les lignes du fichier écrit, dont l’en-tête est la ligne 1.</translation>
    </message>
    <message>
        <source>Prints where the walk of FILE ends and where its way back, the script Reverse Script would make, ends, the line that sends it astray numbered as FILE&apos;s lines; exits with 0 when the way back leads to the start and 1 when it does not.</source>
        <translation>Affiche où finit le trajet de FILE et où finit son retour, le script que ferait «&#xa0;Inverser le script&#xa0;», la ligne qui l’égare numérotée comme les lignes de FILE&#xa0;; se termine avec 0 si le retour mène au départ, sinon avec 1.</translation>
    </message>
    <message>
        <source>--report goes with --apply reverse or add-way-back</source>
        <translation>--report va avec --apply reverse ou add-way-back</translation>
    </message>
    <message>
        <source>The game&apos;s map for --where and --apply world-way-back, a TinTin++ map file or Mudlet&apos;s JSON map, the walk starting in room ROOM. Then --where names the room each line reaches and the first line that tries an exit its room does not have, and world-way-back writes the way back the map&apos;s exits take.</source>
        <extracomment>MAP and ROOM are the names of the values in --help; the options stay as they are.</extracomment>
        <translation>La carte du jeu pour --where et --apply world-way-back, un fichier de carte TinTin++ ou la carte JSON de Mudlet, le trajet partant de la salle ROOM. Alors --where nomme la salle qu’atteint chaque ligne et la première ligne qui tente une sortie que sa salle n’a pas, et world-way-back écrit le retour que prennent les sorties de la carte.</translation>
    </message>
    <message>
        <source>The number of the room of MAP the walk starts in.</source>
        <translation>Le numéro de la salle de MAP où commence le trajet.</translation>
    </message>
    <message>
        <source>--world MAP and --from ROOM go together, with --where or --apply world-way-back</source>
        <translation>--world MAP et --from ROOM vont ensemble, avec --where ou --apply world-way-back</translation>
    </message>
    <message>
        <source>--world needs a FILE</source>
        <translation>--world demande FILE</translation>
    </message>
    <message>
        <source>--apply world-way-back goes alone</source>
        <translation>--apply world-way-back va seul</translation>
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
        <translation>&amp;Double interligne</translation>
    </message>
    <message>
        <source>Takes &quot;put &quot; from the start of every line</source>
        <translation>Retire «&#xa0;put&#xa0;» du début de chaque ligne</translation>
    </message>
    <message>
        <source>Takes &quot;move &quot; from the start of every line</source>
        <translation>Retire «&#xa0;move&#xa0;» du début de chaque ligne</translation>
    </message>
    <message>
        <source>Takes &quot;sneak &quot; from the start of every line</source>
        <translation>Retire «&#xa0;sneak&#xa0;» du début de chaque ligne</translation>
    </message>
    <message>
        <source>Takes &quot;move sneak &quot; from the start of every line</source>
        <translation>Retire «&#xa0;move sneak&#xa0;» du début de chaque ligne</translation>
    </message>
    <message>
        <source>Removes the empty line between each two lines</source>
        <translation>Retire la ligne vide entre deux lignes</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>&amp;Reload</source>
        <extracomment>The disk change bar&apos;s button that reads the file again, one undo step away.</extracomment>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <extracomment>What a screen reader calls the bar that says the file changed on disk.</extracomment>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <extracomment>The disk change bar&apos;s button that keeps the text in the editor as it is.</extracomment>
        <translation>&amp;Garder ma version</translation>
    </message>
    <message>
        <source>The file has been changed by another program.</source>
        <translation>Le fichier a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>The file has been removed by another program.</source>
        <translation>Le fichier a été supprimé par un autre programme.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le suiva&amp;nt</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>A&amp;ller à la ligne...</translation>
    </message>
    <message>
        <source>Next &amp;Kept Line</source>
        <extracomment>Goes to the next line that Reverse Script could not turn round and kept as it was.</extracomment>
        <translation>Ligne conser&amp;vée suivante</translation>
    </message>
    <message>
        <source>Pre&amp;vious Kept Line</source>
        <extracomment>Goes to the previous line that Reverse Script kept as it was.</extracomment>
        <translation>Lign&amp;e conservée précédente</translation>
    </message>
    <message>
        <source>Edits the box that has the focus</source>
        <translation>Modifie la zone qui a le focus</translation>
    </message>
    <message>
        <source>Takes back the last change</source>
        <translation>Annule la dernière modification</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Rétablit la modification annulée</translation>
    </message>
    <message>
        <source>Moves the selected text to the clipboard</source>
        <translation>Déplace le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copies the selected text to the clipboard</source>
        <translation>Copie le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s text at the cursor</source>
        <translation>Insère le texte du presse-papiers au curseur</translation>
    </message>
    <message>
        <source>Deletes the selected text</source>
        <translation>Supprime le texte sélectionné</translation>
    </message>
    <message>
        <source>Selects the whole text of the box</source>
        <translation>Sélectionne tout le texte de la zone</translation>
    </message>
    <message>
        <source>Looks for a text in the script</source>
        <translation>Recherche un texte dans le script</translation>
    </message>
    <message>
        <source>Goes to the next place the text is found</source>
        <translation>Va à l’occurrence suivante du texte</translation>
    </message>
    <message>
        <source>Goes to the place before where the text is found</source>
        <translation>Va à l’occurrence précédente du texte</translation>
    </message>
    <message>
        <source>Puts another text in place of what is found</source>
        <translation>Met un autre texte à la place de ce qui est trouvé</translation>
    </message>
    <message>
        <source>Puts the cursor on the line of the number given</source>
        <translation>Place le curseur sur la ligne du numéro donné</translation>
    </message>
    <message>
        <source>Goes to the next line Reverse Script kept as it was</source>
        <translation>Va à la ligne suivante qu’«&#xa0;Inverser le script&#xa0;» a conservée telle quelle</translation>
    </message>
    <message>
        <source>Goes to the line before that Reverse Script kept as it was</source>
        <translation>Va à la ligne précédente qu’«&#xa0;Inverser le script&#xa0;» a conservée telle quelle</translation>
    </message>
    <message>
        <source>Cop&amp;y as Speedwalk...</source>
        <extracomment>Writes the script in the speedwalk notation of a MUD client, for the clipboard.</extracomment>
        <translation>Cop&amp;ier en speedwalk...</translation>
    </message>
    <message>
        <source>Copies the script as a MUD client&apos;s speedwalk</source>
        <translation>Copie le script en speedwalk d’un client MUD</translation>
    </message>
    <message>
        <source>Paste Speed&amp;walk...</source>
        <extracomment>Reads the clipboard&apos;s speedwalk of a MUD client and puts its steps in the script.</extracomment>
        <translation>Coller un speed&amp;walk...</translation>
    </message>
    <message>
        <source>Puts the steps of the clipboard&apos;s speedwalk in the script</source>
        <translation>Insère dans le script les pas du speedwalk du presse-papiers</translation>
    </message>
</context>
<context>
    <name>ExitImportDialog</name>
    <message>
        <source>taken</source>
        <extracomment>What becomes of an imported pair: it is added.</extracomment>
        <translation>retenue</translation>
    </message>
    <message>
        <source>taken, one-way</source>
        <translation>retenue, à sens unique</translation>
    </message>
    <message>
        <source>duplicate, left out</source>
        <extracomment>An imported pair that the table or a row before it holds already.</extracomment>
        <translation>en double, omise</translation>
    </message>
    <message>
        <source>clash: paired with &quot;%1&quot; already, left out</source>
        <extracomment>%1 is the line that the exit is paired with already.</extracomment>
        <translation>conflit&#xa0;: déjà associée à «&#xa0;%1&#xa0;», omise</translation>
    </message>
    <message>
        <source>its way back &quot;%1&quot; is defined nowhere, left out</source>
        <extracomment>%1 is a zMUD direction letter that no line defines.</extracomment>
        <translation>son retour «&#xa0;%1&#xa0;» n’est défini nulle part, omise</translation>
    </message>
    <message>
        <source>unreadable, left out</source>
        <extracomment>A client&apos;s command whose arguments could not be read.</extracomment>
        <translation>illisible, omise</translation>
    </message>
    <message>
        <source>Import Exit Pairs</source>
        <translation>Importer des paires de sorties</translation>
    </message>
    <message>
        <source>Pairs to import</source>
        <translation>Paires à importer</translation>
    </message>
    <message>
        <source>&amp;Paste TinTin++ #pathdir or #path ins lines, zMUD or CMUD #DIR lines, or a Mudlet custom_exits table:</source>
        <translation>&amp;Collez des lignes #pathdir ou #path ins de TinTin++, des lignes #DIR de zMUD ou CMUD, ou une table custom_exits de Mudlet&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>The preview&apos;s columns: the row&apos;s place in the text, the pair, and what becomes of it.</extracomment>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Way back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Rows found</source>
        <translation>Éléments trouvés</translation>
    </message>
    <message>
        <source>&amp;Rows found:</source>
        <translation>Éléments &amp;trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Take Pairs</source>
        <extracomment>Adds the imported pairs marked &quot;taken&quot; to the table.</extracomment>
        <translation>&amp;Retenir les paires</translation>
    </message>
    <message>
        <source>%1 of %2 rows taken</source>
        <extracomment>Under the preview: how many of the rows found are added.</extracomment>
        <translation>%1 éléments retenus sur %2</translation>
    </message>
</context>
<context>
    <name>ExitsDialog</name>
    <message>
        <source>two-way</source>
        <translation>dans les deux sens</translation>
    </message>
    <message>
        <source>Exits</source>
        <extracomment>The title of Options &gt; Exits...</extracomment>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The columns of the exit pairs: a line of a script, what the way back turns it into, and whether it goes both ways.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Way back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Both ways</source>
        <translation>Deux sens</translation>
    </message>
    <message>
        <source>Exit pairs</source>
        <translation>Paires de sorties</translation>
    </message>
    <message>
        <source>Exit &amp;pairs: a line and the line that leads back</source>
        <translation>&amp;Paires de sorties&#xa0;: une ligne et la ligne qui ramène</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>A&amp;jouter une paire</translation>
    </message>
    <message>
        <source>&amp;Remove Pair</source>
        <translation>&amp;Retirer la paire</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Lines that prepare a step</source>
        <translation>Lignes qui préparent un pas</translation>
    </message>
    <message>
        <source>&amp;Lines that prepare the next step, one a line; (dir) stands for a direction word, as in &quot;open (dir) door&quot;:</source>
        <extracomment>(dir) stays as it is: it is the word a rule writes for a direction.</extracomment>
        <translation>&amp;Lignes qui préparent le pas suivant, une par ligne&#xa0;; (dir) tient lieu d’un mot de direction, comme dans «&#xa0;open (dir) door&#xa0;»&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Reason: %1</source>
        <extracomment>In an error box&apos;s details: %1 is the system&apos;s reason.</extracomment>
        <translation>Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>In an error box&apos;s details: %1 is the full path of the file.</extracomment>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>New Script</source>
        <extracomment>The title of the save dialog of File &gt; New, which names the new script.</extracomment>
        <translation>Nouveau script</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <extracomment>The title of the save dialog of File &gt; Save As.</extracomment>
        <translation>Enregistrer le script sous</translation>
    </message>
    <message>
        <source>Another copy of Script Velkar is editing %1, with unsaved changes. Open it here anyway?</source>
        <extracomment>Before a file is opened that another running copy holds unsaved changes to; %1 is the file&apos;s full name.</extracomment>
        <translation>Une autre copie de Script Velkar modifie %1, avec des changements non enregistrés. L’ouvrir ici quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <extracomment>The submenu of the last five files opened.</extracomment>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Closes the script, not the program.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Makes, opens, saves and closes scripts</source>
        <translation>Crée, ouvre, enregistre et ferme des scripts</translation>
    </message>
    <message>
        <source>Starts a new script under a name you choose</source>
        <translation>Commence un nouveau script sous le nom de votre choix</translation>
    </message>
    <message>
        <source>Opens a script or command file</source>
        <translation>Ouvre un script ou un fichier de commandes</translation>
    </message>
    <message>
        <source>Opens one of the last files again</source>
        <translation>Rouvre l’un des derniers fichiers ouverts</translation>
    </message>
    <message>
        <source>Opens this file again</source>
        <translation>Rouvre ce fichier</translation>
    </message>
    <message>
        <source>Closes the script, asking first to save changes</source>
        <translation>Ferme le script, en demandant d’abord s’il faut enregistrer les modifications</translation>
    </message>
    <message>
        <source>Saves the script and its comment</source>
        <translation>Enregistre le script et son commentaire</translation>
    </message>
    <message>
        <source>Saves the script under a new name</source>
        <translation>Enregistre le script sous un nouveau nom</translation>
    </message>
    <message>
        <source>Ends the program, asking first to save changes</source>
        <translation>Quitte le programme, en demandant d’abord s’il faut enregistrer les modifications</translation>
    </message>
    <message>
        <source>&amp;Import Speedwalk...</source>
        <extracomment>Reads a file that holds a speedwalk of a MUD client and puts its steps in the script.</extracomment>
        <translation>&amp;Importer un speedwalk...</translation>
    </message>
    <message>
        <source>Puts the steps of a speedwalk file in the script</source>
        <translation>Insère dans le script les pas d’un fichier de speedwalk</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>What a screen reader calls the find bar and its search field.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Re&amp;chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Rep&amp;lace with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la ca&amp;sse</translation>
    </message>
    <message>
        <source>Whole l&amp;ine</source>
        <translation>&amp;Ligne entière</translation>
    </message>
    <message>
        <source>&amp;Wrap around</source>
        <translation>&amp;Boucler</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>P&amp;récédent</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Re&amp;mplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Said in the status bar when a search finds nothing.</extracomment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <extracomment>Said in the status bar after Replace All; %1 is how many were replaced.</extracomment>
        <translation>Remplacements&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>The manual and the program&apos;s version</source>
        <translation>Le manuel et la version du programme</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Opens the manual of the program</source>
        <translation>Ouvre le manuel du programme</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and licence</source>
        <translation>Affiche la version et la licence du programme</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Script Velkar Manual</source>
        <extracomment>The title of the window that shows the user&apos;s manual.</extracomment>
        <translation>Manuel de Script Velkar</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The list of the manual&apos;s headings.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Rechercher dans le manuel</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>Beside the field that searches the manual.</extracomment>
        <translation>Re&amp;chercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>P&amp;récédent</translation>
    </message>
    <message>
        <source>Find the previous match</source>
        <translation>Rechercher l’occurrence précédente</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>Rechercher l’occurrence suivante</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Said beside the manual&apos;s find field when the text is nowhere in the manual.</extracomment>
        <translation>Introuvable</translation>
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
        <translation>Met «&#xa0;put&#xa0;» devant chaque ligne</translation>
    </message>
    <message>
        <source>Puts &quot;move &quot; before every line</source>
        <translation>Met «&#xa0;move&#xa0;» devant chaque ligne</translation>
    </message>
    <message>
        <source>Puts &quot;move sneak &quot; before every line</source>
        <translation>Met «&#xa0;move sneak&#xa0;» devant chaque ligne</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This is no journal of unsaved changes</source>
        <translation>Ceci n’est pas un journal de modifications non enregistrées</translation>
    </message>
</context>
<context>
    <name>JournalBar</name>
    <message>
        <source>Unsaved changes not journaled</source>
        <extracomment>What a screen reader calls the bar that says the journal of unsaved changes fails.</extracomment>
        <translation>Modifications non enregistrées sans journal</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the bar saying the journal of unsaved changes fails.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unsaved changes will not outlive a crash in this run: %1</source>
        <extracomment>Over the script when the journal of unsaved changes cannot be written; %1 says what failed, %2 the system&apos;s reason.</extracomment>
        <translation>Les modifications non enregistrées ne survivront pas à un plantage pendant cette exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsaved changes will not outlive a crash in this run: %1 (%2)</source>
        <translation>Les modifications non enregistrées ne survivront pas à un plantage pendant cette exécution&#xa0;: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>Journals of unsaved changes are not kept in %1</source>
        <extracomment>Said when the folder of the journals of unsaved changes is not used; %1 is the folder.</extracomment>
        <translation>Les journaux de modifications non enregistrées ne sont pas tenus dans %1</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why the folder of the journals is not used.</extracomment>
        <translation>c’est un lien</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why the folder of the journals is not used.</extracomment>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <extracomment>Why a journal of unsaved changes is not read; %1 is a size in MiB.</extracomment>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is no journal file of your own</source>
        <extracomment>Why a journal of unsaved changes is not taken.</extracomment>
        <translation>ce n’est pas un fichier journal à vous</translation>
    </message>
</context>
<context>
    <name>KeptLines</name>
    <message>
        <source>one-way</source>
        <extracomment>After a kept line in the kept report: an exit pair with no way back.</extracomment>
        <translation>à sens unique</translation>
    </message>
    <message>
        <source>moved with its step</source>
        <extracomment>After a line in the kept report that prepares a step, such as &quot;open door&quot;.</extracomment>
        <translation>déplacée avec son pas</translation>
    </message>
</context>
<context>
    <name>KeptReport</name>
    <message>
        <source>Kept: %1</source>
        <extracomment>Status panel 3 after Reverse Script: how many lines it could not turn round and kept.</extracomment>
        <translation>Conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>The last line of the kept lines&apos; tooltip, after the first twenty.</extracomment>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>Unknown map format %1; the formats are svg and png</source>
        <extracomment>%1 is the file named for the map; the formats&apos; names stay as they are.</extracomment>
        <translation>Format de carte inconnu %1&#xa0;; les formats sont svg et png</translation>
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
        <translation>Départ</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The map&apos;s legend: where the walk ends.</extracomment>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Up or down</source>
        <extracomment>The map&apos;s legend: a step to the floor above or below.</extracomment>
        <translation>Montée ou descente</translation>
    </message>
    <message>
        <source>Floor %1</source>
        <extracomment>The map&apos;s legend: the shade of one floor; %1 is its number, 0 where the walk starts.</extracomment>
        <translation>Étage %1</translation>
    </message>
    <message>
        <source>%1 floors in all</source>
        <extracomment>The map&apos;s legend, after the first five floors; %1 is more than five.</extracomment>
        <translation>%1 étages en tout</translation>
    </message>
    <message>
        <source>Way back</source>
        <extracomment>The map&apos;s legend: the walk of the script Reverse Script would make.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Way back ends</source>
        <extracomment>The map&apos;s legend: where the way back ends.</extracomment>
        <translation>Fin du retour</translation>
    </message>
    <message>
        <source>Kept step</source>
        <extracomment>The map&apos;s legend: the step Reverse Script keeps as it was, where the way back leaves the walk.</extracomment>
        <translation>Pas conservé</translation>
    </message>
    <message>
        <source>Exit pair</source>
        <extracomment>The map&apos;s legend: a line of Options &gt; Exits&apos; pairs, such as &quot;climb tree&quot;, which leads where the map&apos;s grid cannot tell: drawn as a loop at the room where it stands.</extracomment>
        <translation>Paire de sorties</translation>
    </message>
</context>
<context>
    <name>MapOut</name>
    <message>
        <source>Standard input</source>
        <extracomment>The map&apos;s title when the script was read from standard input.</extracomment>
        <translation>Entrée standard</translation>
    </message>
</context>
<context>
    <name>MapPane</name>
    <message>
        <source>Map pane</source>
        <extracomment>What a screen reader calls the pane of View &gt; Map.</extracomment>
        <translation>Volet de la carte</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map</source>
        <extracomment>What a screen reader calls the drawing of the walk.</extracomment>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stream write error</source>
        <extracomment>A write to a file failed; the system&apos;s reason follows on its own line.</extracomment>
        <translation>Erreur d’écriture du flux</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <extracomment>A file or a tool&apos;s result is larger than the script box can hold.</extracomment>
        <translation>Le texte dépasse la capacité de la zone de texte</translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <extracomment>Asked with Yes, No and Cancel before the modified script is closed.</extracomment>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The text holds half a character, which no file can hold; nothing was written</source>
        <extracomment>The script holds a lone half of a UTF-16 surrogate pair.</extracomment>
        <translation>Le texte contient un demi-caractère, qu’aucun fichier ne peut contenir&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>The script box holds text that is not UTF-8</source>
        <translation>La zone du script contient du texte qui n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>The file has been changed by another program. Overwrite it?</source>
        <extracomment>Asked with Yes and No before a save.</extracomment>
        <translation>Le fichier a été modifié par un autre programme. L’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The file has been removed by another program. Save it again?</source>
        <extracomment>Asked with Yes and No before a save.</extracomment>
        <translation>Le fichier a été supprimé par un autre programme. L’enregistrer de nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: it holds a NUL byte, which scripts cannot contain</source>
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: il contient un octet NUL, qu’un script ne peut pas contenir</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings store, which stays as it is.</extracomment>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot read the settings in %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Impossible de lire les paramètres dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot keep the settings in %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Impossible de conserver les paramètres dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the script box holds at most %1 characters, each line break counted as two</source>
        <extracomment>The reason shown under &quot;Text exceeds memo capacity&quot;; %1 is a number of characters.</extracomment>
        <translation>la zone du script contient au plus %1 caractères, chaque saut de ligne comptant pour deux</translation>
    </message>
    <message>
        <source>%1; the file&apos;s old text is kept in %2</source>
        <extracomment>%1 is why a save failed, %2 the backup file that keeps the file&apos;s old text.</extracomment>
        <translation>%1&#xa0;; l’ancien texte du fichier est conservé dans %2</translation>
    </message>
    <message>
        <source>A save of this file did not finish. What the file held before that save is kept in %1</source>
        <extracomment>Said when a file is opened; %1 is one or more backup files, separated by commas.</extracomment>
        <translation>Un enregistrement de ce fichier ne s’est pas terminé. Ce que le fichier contenait avant cet enregistrement est conservé dans %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a value in the settings store, which stays as it is.</extracomment>
        <translation>Impossible d’écrire les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A save of this file did not finish. The text it was saving is kept in %1</source>
        <extracomment>Said when a file is opened; %1 is one or more hidden files, separated by commas.</extracomment>
        <translation>Un enregistrement de ce fichier ne s’est pas terminé. Le texte qu’il enregistrait est conservé dans %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the settings file is not read: something else than a file stands at its name.</extracomment>
        <translation>le fichier n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <extracomment>Why the settings file is not read; %1 is a size in MiB.</extracomment>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>This file is saved as Latin-1, which cannot hold some of its characters. Save it as UTF-8?</source>
        <extracomment>Asked with Yes and Cancel before a save that Latin-1 cannot hold.</extracomment>
        <translation>Ce fichier est enregistré en Latin-1, qui ne peut contenir certains de ses caractères. L’enregistrer en UTF-8&#xa0;?</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <extracomment>The reason shown under &quot;Cannot open file ...&quot;.</extracomment>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>Cannot load %1</source>
        <extracomment>A part of the program could not be loaded; %1 is its file name, the reason follows.</extracomment>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>Line %1 is longer than the %2 characters a line can hold</source>
        <extracomment>A file or an edit would give the script box a line it does not take; %1 is the line&apos;s number, %2 a number of characters.</extracomment>
        <translation>La ligne %1 dépasse les %2 caractères qu’une ligne peut contenir</translation>
    </message>
    <message>
        <source>a link of another user in a shared folder</source>
        <extracomment>Why a file is not written: its name is another user&apos;s link in a folder such as /tmp.</extracomment>
        <translation>un lien d’un autre utilisateur dans un dossier partagé</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Start-Up</source>
        <extracomment>What the program shows when it starts: the submenu&apos;s three choices.</extracomment>
        <translation>Au &amp;démarrage</translation>
    </message>
    <message>
        <source>How the program starts</source>
        <translation>Comment le programme démarre</translation>
    </message>
    <message>
        <source>Chooses what the program shows when it starts</source>
        <translation>Choisit ce que le programme affiche au démarrage</translation>
    </message>
    <message>
        <source>&amp;Exits...</source>
        <extracomment>Opens the dialog of the exits the way back knows beyond the compass, and the doors.</extracomment>
        <translation>&amp;Sorties...</translation>
    </message>
    <message>
        <source>Tells the way back the exits beyond the compass and the lines that prepare a step</source>
        <translation>Indique au retour les sorties hors des points cardinaux et les lignes qui préparent un pas</translation>
    </message>
</context>
<context>
    <name>QtQuestions</name>
    <message>
        <source>Velkar Files (*.vlk, *.cmd)</source>
        <extracomment>The file type of the Open dialog; the patterns in parentheses stay as they are.</extracomment>
        <translation>Fichiers Velkar (*.vlk, *.cmd)</translation>
    </message>
    <message>
        <source>Velkar Script File (*.vlk)</source>
        <extracomment>A file type of the Save dialogs; the pattern in parentheses stays as it is.</extracomment>
        <translation>Fichier de script Velkar (*.vlk)</translation>
    </message>
    <message>
        <source>Velkar Command File (*.cmd)</source>
        <extracomment>A file type of the Save dialogs; the pattern in parentheses stays as it is.</extracomment>
        <translation>Fichier de commandes Velkar (*.cmd)</translation>
    </message>
    <message>
        <source>Open Script</source>
        <extracomment>The title of File &gt; Open&apos;s dialog.</extracomment>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that puts the unsaved changes of a stopped run back into the window.</extracomment>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>The button that throws the unsaved changes of a stopped run away.</extracomment>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>The button that keeps the unsaved changes of a stopped run for the next start.</extracomment>
        <translation>&amp;Plus tard</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>A journal of unsaved changes cannot be read, and is kept: %1 (%2)</source>
        <translation>Un journal de modifications non enregistrées ne peut être lu et est conservé&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Script Velkar stopped with unsaved changes to %1, last changed %2.</source>
        <translation>Script Velkar s’est arrêté avec des modifications non enregistrées de %1 (dernière modification&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The file has changed on disk since: recovered, they wait in the window to be saved over it or under another name.</source>
        <translation>Le fichier a changé sur le disque depuis&#xa0;: récupérées, elles attendent dans la fenêtre d’être enregistrées par-dessus ou sous un autre nom.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Les récupérer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>it is not UTF-8 or UTF-16 text</source>
        <extracomment>Why the settings file cannot be read.</extracomment>
        <translation>le fichier n’est pas du texte UTF-8 ou UTF-16</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <extracomment>Why the settings file cannot be read; %1 is the file&apos;s first line, never translated.</extracomment>
        <translation>le fichier ne commence pas par «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>RoomChooser</name>
    <message>
        <source>Number</source>
        <extracomment>The columns of the world map&apos;s rooms: a room&apos;s number, its name, and its area.</extracomment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Start Room</source>
        <extracomment>The title of the dialog that chooses the room of the world map the script starts in.</extracomment>
        <translation>Salle de départ</translation>
    </message>
    <message>
        <source>&amp;Find a room by its number, name or area:</source>
        <extracomment>The field that narrows the list of rooms to those with these words.</extracomment>
        <translation>&amp;Chercher une salle par son numéro, son nom ou sa zone&#xa0;:</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>at the start</source>
        <extracomment>Where the walk ends, after &quot;Walk ends&quot;.</extracomment>
        <translation>au départ</translation>
    </message>
    <message>
        <source>%1 room %2</source>
        <extracomment>%1 is 1; %2 is a script&apos;s direction (n, s, e or w), which stays as it is.</extracomment>
        <translation>%1 salle %2</translation>
    </message>
    <message>
        <source>%1 rooms %2</source>
        <extracomment>%1 is more than 1; %2 is a script&apos;s direction (n, s, e or w), which stays as it is.</extracomment>
        <translation>%1 salles %2</translation>
    </message>
    <message>
        <source>%1 floor %2</source>
        <extracomment>%1 is 1; %2 is a script&apos;s direction (up or down), which stays as it is.</extracomment>
        <translation>%1 étage %2</translation>
    </message>
    <message>
        <source>%1 floors %2</source>
        <extracomment>%1 is more than 1; %2 is a script&apos;s direction (up or down), which stays as it is.</extracomment>
        <translation>%1 étages %2</translation>
    </message>
    <message>
        <source>Walk ends %1</source>
        <extracomment>%1 is &quot;at the start&quot; or steps in a script&apos;s own words, such as &quot;2 n, 1 e, 1 up&quot;.</extracomment>
        <translation>Fin du trajet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Way back ends at the start</source>
        <translation>Fin du retour&#xa0;: au départ</translation>
    </message>
    <message>
        <source>Way back ends %1 of the start</source>
        <extracomment>%1 lists how far the way back ends from the start, such as &quot;2 rooms n, 1 floor up&quot;.</extracomment>
        <translation>Fin du retour&#xa0;: à %1 du départ</translation>
    </message>
    <message>
        <source>: line %1 &apos;%2&apos; was kept</source>
        <extracomment>Follows &quot;Way back ends ... of the start&quot;; %1 is a line number, %2 that line&apos;s text.</extracomment>
        <translation>&#xa0;: la ligne %1 «&#xa0;%2&#xa0;» a été conservée</translation>
    </message>
</context>
<context>
    <name>Said</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>After a usage error; %1 is the program&apos;s name.</extracomment>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>Speedwalk</name>
    <message>
        <source>It holds no step</source>
        <translation>Il ne contient aucun pas</translation>
    </message>
    <message>
        <source>The speedwalk cannot be read at column %1</source>
        <extracomment>%1 is the column where the speedwalk goes wrong, counted from 1; the reason follows.</extracomment>
        <translation>Impossible de lire le speedwalk à la colonne %1</translation>
    </message>
    <message>
        <source>It walks more than %1 steps</source>
        <translation>Il fait plus de %1 pas</translation>
    </message>
    <message>
        <source>The brackets hold no command</source>
        <translation>Les parenthèses ne contiennent aucune commande</translation>
    </message>
    <message>
        <source>An empty command stands before &quot;%1&quot;</source>
        <translation>Une commande vide précède «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A count goes from 1 to %1</source>
        <extracomment>A count before a step of a speedwalk, such as the 4 of &quot;4n&quot;; %1 is the largest.</extracomment>
        <translation>Un nombre de répétitions va de 1 à %1</translation>
    </message>
    <message>
        <source>A count needs a step after it</source>
        <translation>Un nombre de répétitions doit être suivi d’un pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a direction after it</source>
        <translation>«&#xa0;%1&#xa0;» doit être suivi d’une direction</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is never closed</source>
        <translation>«&#xa0;%1&#xa0;» n’est jamais fermé</translation>
    </message>
    <message>
        <source>A command in brackets holds a line break</source>
        <translation>Une commande entre parenthèses contient un saut de ligne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no step of this notation</source>
        <extracomment>%1 is a character of the speedwalk.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un pas de cette notation</translation>
    </message>
    <message>
        <source>The speedwalk starts with &quot;%1&quot;</source>
        <translation>Le speedwalk commence par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>An empty step stands before &quot;%1&quot;</source>
        <translation>Un pas vide précède «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>An empty step stands at the end</source>
        <translation>Un pas vide se trouve à la fin</translation>
    </message>
</context>
<context>
    <name>SpeedwalkCommands</name>
    <message>
        <source>The way back of &quot;%1&quot; is &quot;%2&quot;</source>
        <extracomment>A line the speedwalk gave and its way back, which the script cannot hold.</extracomment>
        <translation>Le retour de «&#xa0;%1&#xa0;» est «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Line %1 cannot be written in %2 and is left out: %3</source>
        <extracomment>%1 is a line number (the header is line 1), %2 a client&apos;s name, %3 the line.</extracomment>
        <translation>La ligne %1 ne peut pas s’écrire en %2 et est omise&#xa0;: %3</translation>
    </message>
    <message>
        <source>DIALECT is one of: %1.</source>
        <extracomment>%1 lists the dialects&apos; names.</extracomment>
        <translation>DIALECT est l’un de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reads the speedwalk in FILE, or standard input, and writes it as a script to OUT or standard output. </source>
        <translation>Lit le speedwalk de FILE, ou de l’entrée standard, et l’écrit comme script dans OUT ou sur la sortie standard. </translation>
    </message>
    <message>
        <source>Writes the script FILE as a speedwalk to OUT or standard output, naming on standard error the lines the dialect cannot hold, and exits with 1 when there are any.</source>
        <translation>Écrit le script FILE en speedwalk dans OUT ou sur la sortie standard, nomme sur la sortie d’erreur les lignes que le dialecte ne peut pas contenir, et se termine avec 1 s’il y en a.</translation>
    </message>
    <message>
        <source>--%1 goes with FILE and --output alone</source>
        <extracomment>%1 is the option&apos;s name, which stays as it is.</extracomment>
        <translation>--%1 ne va qu’avec FILE et --output</translation>
    </message>
    <message>
        <source>Unknown dialect &quot;%1&quot;; the dialects are: %2</source>
        <translation>Dialecte inconnu «&#xa0;%1&#xa0;»&#xa0;; les dialectes sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>--to-speedwalk needs a FILE</source>
        <translation>--to-speedwalk demande FILE</translation>
    </message>
    <message>
        <source>Paste Speedwalk</source>
        <extracomment>The title of Edit &gt; Paste Speedwalk&apos;s dialog.</extracomment>
        <translation>Coller un speedwalk</translation>
    </message>
    <message>
        <source>Import Speedwalk</source>
        <extracomment>The title of File &gt; Import Speedwalk&apos;s dialogs.</extracomment>
        <translation>Importer un speedwalk</translation>
    </message>
</context>
<context>
    <name>SpeedwalkReadDialog</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a MUD client&apos;s name, %2 a speedwalk in its notation.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation>Dialecte</translation>
    </message>
    <message>
        <source>Speedwalk</source>
        <translation>Speedwalk</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>Puts the speedwalk&apos;s lines in the script.</extracomment>
        <translation>I&amp;nsérer</translation>
    </message>
    <message>
        <source>&amp;Dialect:</source>
        <translation>&amp;Dialecte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Speedwalk:</source>
        <translation>&amp;Speedwalk&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lines:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; back &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» retour «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Lines read: %1</source>
        <extracomment>Under the lines: %1 is their number.</extracomment>
        <translation>Lignes lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ways back it names: %1</source>
        <extracomment>%1 lists the ways back the speedwalk names, which the exits table may hold.</extracomment>
        <translation>Retours qu’il nomme&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SpeedwalkWriteDialog</name>
    <message>
        <source>Copy as Speedwalk</source>
        <extracomment>The title of Edit &gt; Copy as Speedwalk&apos;s dialog.</extracomment>
        <translation>Copier en speedwalk</translation>
    </message>
    <message>
        <source>Speedwalk</source>
        <translation>Speedwalk</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Lignes omises</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Puts the speedwalk on the clipboard.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Dialect:</source>
        <translation>&amp;Dialecte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Speedwalk:</source>
        <translation>&amp;Speedwalk&#xa0;:</translation>
    </message>
    <message>
        <source>Lines &amp;left out:</source>
        <extracomment>The lines of the script the dialect has no notation for.</extracomment>
        <translation>Lignes &amp;omises&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>In the box of the lines left out, when there are none.</extracomment>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>StartUpMenu</name>
    <message>
        <source>&amp;No Dialog</source>
        <extracomment>At start-up: no dialog.</extracomment>
        <translation>&amp;Aucune boîte de dialogue</translation>
    </message>
    <message>
        <source>&amp;Open File Dialog</source>
        <extracomment>At start-up: the dialog that opens a file.</extracomment>
        <translation>Boîte d’&amp;ouverture de fichier</translation>
    </message>
    <message>
        <source>N&amp;ew File Dialog</source>
        <extracomment>At start-up: the dialog that names a new file.</extracomment>
        <translation>Boîte de &amp;nouveau fichier</translation>
    </message>
    <message>
        <source>Starts with no script and no dialog</source>
        <translation>Démarre sans script ni boîte de dialogue</translation>
    </message>
    <message>
        <source>Starts by asking for a script to open</source>
        <translation>Demande au démarrage un script à ouvrir</translation>
    </message>
    <message>
        <source>Starts by asking for the name of a new script</source>
        <translation>Demande au démarrage le nom d’un nouveau script</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About Script Velkar</source>
        <extracomment>The About box&apos;s title; the box is 262 pixels wide, so a long title is cut short.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Free to pass on under GPL 3 or later.</source>
        <extracomment>The licence line of the About box: the program is free software under the GNU GPL, version 3 or any later version. Keep it short; the box is 254 pixels wide.</extracomment>
        <translation>Libre de diffusion sous GPL 3 ou ultérieure.</translation>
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
        <translation>Lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Status panel 2, while the script or its comment has changes not saved.</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Comment panel</source>
        <extracomment>What a screen reader calls the panel that holds the script&apos;s comment line.</extracomment>
        <translation>Volet du commentaire</translation>
    </message>
    <message>
        <source>Script panel</source>
        <translation>Volet du script</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>What a screen reader calls the script box.</extracomment>
        <translation>Script</translation>
    </message>
    <message>
        <source>Comment</source>
        <extracomment>What a screen reader calls the comment box.</extracomment>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Volet d’état</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What a screen reader calls the status bar.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <extracomment>The title of Edit &gt; Go to Line&apos;s dialog.</extracomment>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>&amp;Line (1 to %1):</source>
        <extracomment>%1 is the script&apos;s number of lines.</extracomment>
        <translation>&amp;Ligne (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <extracomment>The status bar&apos;s panel of the caret&apos;s place: its line and its column, both from 1.</extracomment>
        <translation>Li %1, Col %2</translation>
    </message>
    <message>
        <source>There was no %1: it is a new script</source>
        <translation>%1 n’existait pas&#xa0;: c’est maintenant un nouveau script</translation>
    </message>
    <message>
        <source>UTF-8 with mark</source>
        <extracomment>The status bar&apos;s name of a file in UTF-8 that begins with a byte-order mark.</extracomment>
        <translation>UTF-8 avec BOM</translation>
    </message>
    <message>
        <source>Latin-1 with mark</source>
        <extracomment>The status bar&apos;s name of a file in Latin-1 that begins with a UTF-8 byte-order mark.</extracomment>
        <translation>Latin-1 avec BOM</translation>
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
        <translation>Raccourci&#xa0;: 1 ligne</translation>
    </message>
    <message>
        <source>Shortened: %1 lines</source>
        <translation>Raccourci&#xa0;: %1 lignes</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Reverse Script</source>
        <extracomment>Rewrites the script as the way back: the last step first, each one turned round.</extracomment>
        <translation>&amp;Inverser le script</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <extracomment>The submenu that puts a prefix before every line.</extracomment>
        <translation>I&amp;nsérer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Turbo Scripting</source>
        <extracomment>The submenu that rewrites the script to run faster, at three speeds.</extracomment>
        <translation>&amp;Turbo Scripting</translation>
    </message>
    <message>
        <source>Rewrites the whole script</source>
        <translation>Réécrit tout le script</translation>
    </message>
    <message>
        <source>Rewrites the script as the way back: the last step first, each one turned round</source>
        <translation>Réécrit le script en chemin du retour&#xa0;: le dernier pas d’abord, chacun inversé</translation>
    </message>
    <message>
        <source>Puts a word before every line</source>
        <translation>Met un mot devant chaque ligne</translation>
    </message>
    <message>
        <source>Takes a word from the start of every line</source>
        <translation>Retire un mot du début de chaque ligne</translation>
    </message>
    <message>
        <source>Changes the first word of every line</source>
        <translation>Change le premier mot de chaque ligne</translation>
    </message>
    <message>
        <source>Rewrites the script to run faster</source>
        <translation>Réécrit le script pour qu’il s’exécute plus vite</translation>
    </message>
    <message>
        <source>&amp;Shorten Walk</source>
        <extracomment>Cuts the detours out of the walk, so that it visits no room twice.</extracomment>
        <translation>&amp;Raccourcir le trajet</translation>
    </message>
    <message>
        <source>Cuts every detour out of the walk, so that it visits no room twice</source>
        <translation>Retire chaque détour du trajet, pour qu’il ne passe jamais deux fois par la même pièce</translation>
    </message>
    <message>
        <source>&amp;Add Way Back</source>
        <extracomment>Puts the way back after the script, so that it walks there and back.</extracomment>
        <translation>&amp;Ajouter le retour</translation>
    </message>
    <message>
        <source>Puts the way back after the script, so that it walks there and back</source>
        <translation>Ajoute le retour après le script, pour qu’il fasse l’aller et le retour</translation>
    </message>
    <message>
        <source>Way Back from the &amp;World Map</source>
        <extracomment>Writes the way back that the world map gives, whatever the exits are called.</extracomment>
        <translation>Retour selon la &amp;carte du monde</translation>
    </message>
    <message>
        <source>Gives the way back by the world map&apos;s own exits</source>
        <translation>Donne le retour par les sorties propres à la carte du monde</translation>
    </message>
</context>
<context>
    <name>TurboMenu</name>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Realy Fast</source>
        <extracomment>Spelt so on purpose, as users know it; the meaning is &quot;Really Fast&quot;.</extracomment>
        <translation>&amp;Très rapide</translation>
    </message>
    <message>
        <source>&amp;Extremely Fast!</source>
        <translation>&amp;Extrêmement rapide&#xa0;!</translation>
    </message>
    <message>
        <source>Turns every fourth move into a put</source>
        <translation>Change un «&#xa0;move&#xa0;» sur quatre en «&#xa0;put&#xa0;»</translation>
    </message>
    <message>
        <source>Turns every third move into a put</source>
        <translation>Change un «&#xa0;move&#xa0;» sur trois en «&#xa0;put&#xa0;»</translation>
    </message>
    <message>
        <source>Turns every second move into a put</source>
        <translation>Change un «&#xa0;move&#xa0;» sur deux en «&#xa0;put&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Line Numbers</source>
        <translation>&amp;Numéros de ligne</translation>
    </message>
    <message>
        <source>Show &amp;Commands</source>
        <extracomment>Draws every line by what the tools make of it: movements, puts and lines no tool knows.</extracomment>
        <translation>Afficher les &amp;commandes</translation>
    </message>
    <message>
        <source>Show &amp;Spaces</source>
        <extracomment>Makes spaces and tabs visible.</extracomment>
        <translation>Afficher les &amp;espaces</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <extracomment>Shows the map of the script&apos;s walk beside the script.</extracomment>
        <translation>Ca&amp;rte</translation>
    </message>
    <message>
        <source>What the window shows of the script</source>
        <translation>Ce que la fenêtre montre du script</translation>
    </message>
    <message>
        <source>Shows each line&apos;s number beside it</source>
        <translation>Affiche le numéro de chaque ligne à côté d’elle</translation>
    </message>
    <message>
        <source>Draws movements, puts and lines no tool knows each in a colour</source>
        <translation>Dessine les déplacements, les «&#xa0;put&#xa0;» et les lignes qu’aucun outil ne connaît chacun dans une couleur</translation>
    </message>
    <message>
        <source>Makes spaces and tabs visible</source>
        <translation>Rend visibles les espaces et les tabulations</translation>
    </message>
    <message>
        <source>Shows the map of the script&apos;s walk beside it</source>
        <translation>Affiche la carte du parcours du script à côté</translation>
    </message>
    <message>
        <source>&amp;Highlight Current Line</source>
        <translation>&amp;Surligner la ligne courante</translation>
    </message>
    <message>
        <source>Gives the cursor&apos;s line a background of its own</source>
        <translation>Donne un fond à part à la ligne du curseur</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Makes the boxes&apos; text larger</source>
        <translation>Agrandit le texte des zones</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>Makes the boxes&apos; text smaller</source>
        <translation>Réduit le texte des zones</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Ta&amp;ille par défaut</translation>
    </message>
    <message>
        <source>Gives the boxes&apos; text its font&apos;s own size</source>
        <translation>Rend au texte des zones la taille de sa police</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>Chooses the boxes&apos; fixed-pitch font and its size</source>
        <translation>Choisit la police à chasse fixe des zones et sa taille</translation>
    </message>
    <message>
        <source>&amp;World Map...</source>
        <extracomment>Opens a game&apos;s map file and asks for the room the script starts in, to check the script against it room by room.</extracomment>
        <translation>Carte du &amp;monde...</translation>
    </message>
    <message>
        <source>Checks the script room by room against a game&apos;s map file</source>
        <translation>Vérifie le script salle par salle d’après le fichier de carte d’un jeu</translation>
    </message>
    <message>
        <source>No Worl&amp;d Map</source>
        <translation>A&amp;ucune carte du monde</translation>
    </message>
    <message>
        <source>Stops checking the script against the world map</source>
        <translation>Cesse de vérifier le script d’après la carte du monde</translation>
    </message>
</context>
<context>
    <name>ViewOptions</name>
    <message>
        <source>Script Font</source>
        <extracomment>The title of View &gt; Font&apos;s dialog.</extracomment>
        <translation>Police du script</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <source>&quot;%1&quot; is the name of a device on Windows, not of a file</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path, such as CON.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est sous Windows le nom d’un périphérique, pas d’un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot or a space, which Windows drops from a name</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path.</extracomment>
        <translation>«&#xa0;%1&#xa0;» finit par un point ou une espace, que Windows retire d’un nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that no name holds on Windows (&lt; &gt; : &quot; | ? * or a control character)</source>
        <extracomment>Why a file is not opened or written on Windows; %1 is a part of its path.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient un caractère qu’aucun nom ne peut contenir sous Windows (&lt; &gt; : &quot; | ? * ou un caractère de contrôle)</translation>
    </message>
</context>
<context>
    <name>World</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a map file, %2 what is wrong there.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>room %1 is there twice</source>
        <translation>la salle %1 y figure deux fois</translation>
    </message>
    <message>
        <source>an exit before any room</source>
        <translation>une sortie avant toute salle</translation>
    </message>
    <message>
        <source>the map holds no room</source>
        <translation>la carte ne contient aucune salle</translation>
    </message>
    <message>
        <source>an exit to room %1, which the map does not hold</source>
        <translation>une sortie vers la salle %1, que la carte ne contient pas</translation>
    </message>
    <message>
        <source>text outside the braces</source>
        <translation>du texte hors des accolades</translation>
    </message>
    <message>
        <source>a field is cut off</source>
        <translation>un champ est tronqué</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>la valeur «&#xa0;%2&#xa0;» du champ %1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 fields where %2 are needed</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 champs au lieu des %2 nécessaires</translation>
    </message>
    <message>
        <source>no &quot;C&quot; line begins the map</source>
        <translation>la carte ne commence pas par une ligne «&#xa0;C&#xa0;»</translation>
    </message>
    <message>
        <source>room number</source>
        <translation>numéro de salle</translation>
    </message>
    <message>
        <source>room flags</source>
        <translation>drapeaux de salle</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>exit flags</source>
        <translation>drapeaux de sortie</translation>
    </message>
    <message>
        <source>no valid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s own reason.</extracomment>
        <translation>JSON non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>no Mudlet map of formatVersion 1</source>
        <translation>pas une carte Mudlet de formatVersion 1</translation>
    </message>
    <message>
        <source>no &quot;areas&quot; list</source>
        <translation>pas de liste «&#xa0;areas&#xa0;»</translation>
    </message>
    <message>
        <source>a room without an &quot;id&quot;</source>
        <translation>une salle sans «&#xa0;id&#xa0;»</translation>
    </message>
    <message>
        <source>an exit without an &quot;exitId&quot;</source>
        <translation>une sortie sans «&#xa0;exitId&#xa0;»</translation>
    </message>
    <message>
        <source>an exit without a &quot;name&quot;</source>
        <translation>une sortie sans «&#xa0;name&#xa0;»</translation>
    </message>
    <message>
        <source>neither a TinTin++ map nor a Mudlet JSON map</source>
        <translation>ni une carte TinTin++ ni une carte JSON de Mudlet</translation>
    </message>
    <message>
        <source>Cannot read map %1</source>
        <extracomment>%1 is a map file&apos;s name; its line and what is wrong follow.</extracomment>
        <translation>Impossible de lire la carte %1</translation>
    </message>
    <message>
        <source>Line %1: no exit &quot;%2&quot; from %3</source>
        <extracomment>%1 is a line number, %2 a script&apos;s direction (n, sw, up ...), %3 a room&apos;s number and name.</extracomment>
        <translation>Ligne %1&#xa0;: pas de sortie «&#xa0;%2&#xa0;» depuis la salle %3</translation>
    </message>
    <message>
        <source>Line %1: no way back from %2 to %3</source>
        <extracomment>%1 is a line number, %2 and %3 rooms&apos; numbers and names.</extracomment>
        <translation>Ligne %1&#xa0;: pas de retour de la salle %2 à la salle %3</translation>
    </message>
    <message>
        <source>The way back ends in %1, not in the start room %2</source>
        <translation>Le retour finit dans la salle %1, pas dans la salle de départ %2</translation>
    </message>
    <message>
        <source>one-way, taken round by %1 steps</source>
        <extracomment>A step the map has no exit back for, in the kept report; %1 is a number of steps.</extracomment>
        <translation>à sens unique, contourné en %1 pas</translation>
    </message>
    <message>
        <source>The map %2 holds no room %1</source>
        <extracomment>%1 is what was given as --from, %2 the map file&apos;s name.</extracomment>
        <translation>La carte %2 ne contient aucune salle %1</translation>
    </message>
</context>
<context>
    <name>WorldCheck</name>
    <message>
        <source>no exit &quot;%1&quot;</source>
        <extracomment>The margin of the line a world map&apos;s walk cannot take; %1 the direction tried.</extracomment>
        <translation>pas de sortie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>World map room</source>
        <extracomment>What a screen reader calls the status panel of the world map&apos;s room of the caret&apos;s line.</extracomment>
        <translation>Salle de la carte du monde</translation>
    </message>
    <message>
        <source>Room %1</source>
        <extracomment>The status panel of the world map&apos;s room after the caret&apos;s line; %1 its number and name.</extracomment>
        <translation>Salle %1</translation>
    </message>
</context>
<context>
    <name>WorldMapPart</name>
    <message>
        <source>Open World Map</source>
        <extracomment>The title of the dialog of View &gt; World Map... that opens a map file.</extracomment>
        <translation>Ouvrir une carte du monde</translation>
    </message>
    <message>
        <source>World maps (*.tt *.map *.json *.txt)</source>
        <extracomment>The file types of the world map&apos;s dialog; the patterns in parentheses stay as they are.</extracomment>
        <translation>Cartes du monde (*.tt *.map *.json *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Checked against the world map from %1</source>
        <extracomment>The status bar once a world map is loaded; %1 is the start room&apos;s number and name.</extracomment>
        <translation>Vérifié d’après la carte du monde depuis la salle %1</translation>
    </message>
    <message>
        <source>The world map %1 has no room %2</source>
        <translation>La carte du monde %1 n’a pas de salle %2</translation>
    </message>
    <message>
        <source>The way back ends in %1, where the script started</source>
        <extracomment>The status bar after Tools &gt; Way Back from the World Map; %1 is the room&apos;s number and name.</extracomment>
        <translation>Le retour finit dans la salle %1, où le script a commencé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
</TS>
