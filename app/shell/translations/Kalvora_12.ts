<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Total : %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 objet(s) marqué(s)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Aucun pilote TabCon trouvé ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Aucune tablette connectée ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Aucun pilote WinTab32 trouvé ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! ATTENTION ATTENTION ATTENTION !!&#13;
&#13;
Vous avez marqué un fichier graphique d'arrière-plan. &#13;
&#13;
Voulez-vous vraiment supprimer ce fichier graphique de l'arrière-plan ?</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Ajouter  ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>A&amp;ctiver/désactiver le ou les calques sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Cadre activé/désactivé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>Pièce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Mode panoramique</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>Pièce &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Ré&amp;initialiser l'étalonnage</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Ré&amp;initialiser le point fixe</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>&amp;Infos pièce</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Placer l'étalo&amp;nnage</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Placer le poi&amp;nt fixe</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Soustraire u&amp;ne surface</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>Mode &amp;zoom</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' n'est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Période %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Le cas échéant)  Plan(s) de travail/département(s) spécifique(s)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Le cas échéant) Sélection spécifique, type 1 - Changer le nom du rapport ?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Le cas échéant) Sélection spécifique, type 2 - Changer le nom du rapport ?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 semaines</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 ppp</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 ppp</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Une sélection spécifique (%1) est choisie comme filtre des données de grille affichées.&#13;
Voulez-vous nommer temporairement le dessin d'après la sélection (%2) ?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Période actuelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Infos supplémentaires</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Tous (*.*)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. ou pgm.</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>ID alternatif</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Nom alternatif</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Angle : %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Application des modifications ...</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Voulez-vous vraiment supprimer les données de dessin (textes compris) de tous les niveaux sélectionnés dans l'arbre principal ?&#13;
Les "pièces" concernées sont marquées en grisé sur le dessin.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Voulez-vous vraiment supprimer les graphiques marqués sur l'onglet du dessin ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Voulez-vous vraiment supprimer les textes du ou des objets sélectionnés ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Voulez-vous vraiment supprimer cet objet&#13;
et ses éléments associés ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Voulez-vous vraiment réinitialiser l'ancrage du texte du ou des objets sélectionnés ?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Voulez-vous vraiment créer des dessins de pièces &#13;
à partir du calque DXF :</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Voulez-vous vraiment recharger le fichier sélectionné ?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Surface brute</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Surface nette</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Surface totale</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Surface/périmètre</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Affecter</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Affecter le symbole</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Affecter plusieurs symboles...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Affecter la grille sélectionnée aux pièces cliquées avec le pinceau.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Affecter le symbole sélectionné à une pièce</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Plans de travail affectés</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Affecté :</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Affectation</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Affectation</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Erreur d'affectation !</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>ID de l'assistant</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Nom de l'assistant</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistant(s)</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Accepter automatiquement l'écrasement d'un fichier déjà écrit  -  Attention ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Placer automatiquement le PDF dans le dossier de documents du client, s'il existe. Sinon dans le dossier de base de données.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Sélectionner automatiquement la nouvelle pièce après le dessin</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Temps moyen journ.</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Coût moyen journalier</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Temps moyen journalier</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d'arrière-plan</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Modèle de base (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Travail de base</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/retouche</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Derrière</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Image bitmap</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Simple en gras</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Travail de base et de retouche</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>ID du bâtiment</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Nom du bâtiment</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>Options CAO</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>Options CAO (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calculer l'échelle</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Calculer la longueur : placez le 1er point ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Calculer la longueur : placez le point suivant ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Calculer une nouvelle échelle : placez le 1er point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Calculer une nouvelle échelle : placez le 2e point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Étalonnage : placez le 1er point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Étalonnage : placez le 2e point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>ID du plafond</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nom du plafond</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Modifier l'arrière-plan</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Changer la ou les couleurs a&amp;utomatiquement</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Modifier l'arrière-plan</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Modifier la police</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Changer le mode d'affichage</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Modifier les infos de texte des pièces hors&#13;
de la portée d'une sélection "spécifique" ci-dessous.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Modification de la ou des surfaces du dessin ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Modification de la qualité du dessin ...</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Jours de nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Tournée de nettoyage</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Jours de nettoyage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Fermer le profil de numériseur sélectionné</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Affectation des couleurs (automatique)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Couleur activée/désactivée</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Dégradé - de la sélection au dernier élément</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Dégradé - du premier au dernier élément</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Dégradé - du premier élément à la sélection</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Dégradé - du premier élément, via la sélection (point de référence), au dernier</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Couleurs (P/A)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Colonne(s)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Colonne(s) :</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Commentaires &amp; notes</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuer le &amp;dessin</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Copier - Le texte marqué dans le lecteur PDF peut être copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Copier le dessin vers le niveau</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Coût, base</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Coût, total</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Coût, retouche</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Créer une pièce</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Créer des pièces avec dessin à partir du calque DXF actif avec des "polylignes fermées"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Créer un niveau</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Création de pièces à partir du DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Contrôle de flux de sortie Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Surface actuelle</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Lié au client</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID du client</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SUPPRESSION</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>SUPPRESSION DU FICHIER GRAPHIQUE D'ARRIÈRE-PLAN</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>SUPPRESSION DES GRAPHIQUES DES NIVEAUX MARQUÉS DANS L'ARBRE PRINCIPAL</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>Dessin DXF (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID de date  (ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Décimètres</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste des polices par défaut</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Supprimer la section</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Suppression des graphiques marqués</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Supprimer l'objet ?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Département A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Département B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Département C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Département D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Département E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Département F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Département G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Département H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Département I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Département J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Départements</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Départements, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Affectation des boutons du numériseur</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Numéro d'ID du profil de numériseur</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Nom du profil de numériseur (double-cliquez pour choisir un profil standard)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Paramètres du numériseur</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format d'affichage</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Voulez-vous appliquer les modifications aux pièces marquées ?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Voulez-vous affecter des symboles à toutes les pièces marquées ?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Voulez-vous changer %1 objet(s) marqué(s) en : %2 ?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Voulez-vous recalculer la ou les surfaces du ou des objets marqués ?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Ancrer</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Ancrer à côté de l'arbre principal</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Ancrer à gauche du dessin</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Ancrer à droite du dessin</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Ancrer à nouveau</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Ne pas exécuter la sélection</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Ne pas enregistrer les modifications.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>N° de porte</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Double ligne</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Dessiner des &amp;lignes</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>&amp;Dessiner les murs</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Outils de dessin</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Nom du dessin :</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Propriétés du dessin</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Dessin/légende</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Contrôle de flux de sortie Dsr</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Contrôle de flux d'entrée Dtr</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Modifier la section</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Activer la compression pour des fichiers plus petits (prend du temps)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Saisissez le nom</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Saisissez le texte à rechercher ici...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Erreur de longueur calculée</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Erreur d'échelle</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Erreur dans la section</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Erreur de zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Exclure le plan de travail</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Exporter les options CAO</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Exporter les options CAO...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Exporter les options CAO</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Dessins externes</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormats</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Rechercher les pièces associées à la section marquée</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Point fixe : placez le 1er point ... (sur l'écran)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Point fixe : placez le 2e point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Inverser les couleurs d'arrière-plan et de premier plan</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>ID de l'étage</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>ID(s) de l'étage</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Nom de l'étage</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Nom(s) de l'étage</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Type(s) de sol</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>ID du sol</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Méthodes de sol</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Nom du sol</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>ID du type de sol</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Nom du type de sol</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Contrôle de flux</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Le dossier N'EXISTE PAS !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Le dossier existe et est correct</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Polices.....</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Style du cadre</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Épaisseur du cadre</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre :</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Profil de fréquence</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Futur</translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Obtenir un profil de numériseur standard</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Propriétés des graphiques</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Type de grille</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Taille de la grille %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Grouper/marquer les inspections par</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Regroupement A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Regroupement B</translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Protocole d'échange</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Matériel (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Matériel (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Nombre de niveaux visibles</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Niveau d'hygiène</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Niveaux d'hygiène</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Type de pièce hygiénique (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>L'ID existe déjà !</translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>Texte ISO 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>Texte ISO 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>Texte ISO 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>Texte ISO 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>Texte ISO 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>Texte ISO 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>Textes ISO</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Système impérial (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importer les options CAO</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importer les options CAO...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importer les options CAO</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importer les données système</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importer les polices système</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importer les motifs système</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importer les textes de pièce du système</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importer les mises en page de section du système</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importer les données système ?</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Devant</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Inclure le plan de travail</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/numéro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information !</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Saisissez la nouvelle longueur calculée en cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Saisissez la nouvelle échelle</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecter</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Résultat d'inspection</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Résultat d'inspection, acceptée/refusée</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Sélection d'inspection</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>ID de l'inspecteur</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Nom de l'inspecteur</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspecteur(s)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>ID de l'inventaire</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nom de l'inventaire</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Impossible d'affecter l'inactivité par le type de grille sélectionné.&#13;
Choisissez l'état d'activité comme type de grille pour cette affectation.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>ID du plan de tâches</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Pgm. commun</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Code pgm. commun</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>&amp;Couleur du calque ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Position du calque</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>ID du responsable</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Nom du responsable</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Longueur : %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Graphiques du niveau</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Noms des niveaux</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Verrouiller/déverrouiller les graphiques</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Graphiques verrouillés</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Créer le PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Créer un PDF (fichier de document imprimable) des dessins</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Faire une copie du fichier et la placer dans le dossier de base de données du client.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Créer des pièces à partir du DXF</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Modifier manuellement le nom du fichier avant de générer le PDF</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Unité de mesure :</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Système métrique (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Micropouces</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mils (millièmes de pouce)</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>La mise en page ou le dessin de rapport manque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modifier - Le fichier peut être modifié dans un logiciel d'écriture PDF.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Survol de la souris</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Placer derrière le dessin</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Placer devant le dessin</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>Profil d'hygiène NIR (un ou plusieurs)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>Profils d'hygiène NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Nom sur le rapport</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nouvelle police</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nouvelle section</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nouvelle surface</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>La nouvelle longueur calculée doit être comprise entre 10 et 10000 cm.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>ID Nm-1</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nom Nm-1</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>ID Nm-2</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nom Nm-2</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sans alignement</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Aucune inspection</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Aucune pièce n'a pu être créée : choisissez dans l'arbre le niveau sous lequel les pièces se placent.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Infos de texte non spécifiques</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norme :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Ce n'est pas la police par défaut !</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Sélection d'objet</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Type d'objet</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Ouvrir un fichier graphique</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Ouvre la fenêtre d'aperçu avant impression</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Autre échelle</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Autres travaux, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Autres travaux, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Autres travaux, type 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>ID de l'extérieur</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Nom de l'extérieur</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Travaux extérieurs</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Type de motif X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Le motif ne peut pas être modifié !</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Propriété du motif</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Motifs.....</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Période de validité</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Périodique 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Périodique 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Périodique/grand nettoyage</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Type de période</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Codes pgm.</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Pictogramme</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Saisissez la taille "réelle" d'une partie des graphiques du niveau,&#13;
puis désignez-la à l'écran (gauche/droite ou haut/bas)</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Pointez une ligne avec la souris et appuyez sur le bouton du curseur qui doit l'exécuter.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Positionnement des symboles lors de leur affectation aux pièces.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+%1 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+1 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+2 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+3 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+4 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+5 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+6 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+7 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+8 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>A&amp;perçu avant impression ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Imprimer la section (en PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimable - Le fichier PDF peut être imprimé.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Imprimé avec Kalvora, ver. # de Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime les dessins</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programme 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programme 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programme 1, prioritaire</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programme 1, texte</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programme 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programme 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programme 2, prioritaire</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programme 2, texte</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programme 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programme 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programme 3, prioritaire</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programme 3, texte</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Texte du programme 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Texte du programme 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Texte du programme 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Alternative de programme 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Alternative de programme 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Alternative de programme 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Code de programme</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Type de programme</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Profil de qualité (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Profils de qualité</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>ID de la qualité</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspection qualité</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Nom de la qualité</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Accès rapide (enregistré)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>RÉINITIALISATION DE L'ANCRAGE DU TEXTE</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Aléatoire - sur tous</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Aléatoire - sur la sélection</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Aléatoire - sur les non affectés</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Lecture ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalculer le niveau lors de l'affectation/du retrait</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Rappeler les valeurs par défaut</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Récents/actuels</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Actualiser la liste des grilles et les données</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Actualiser le dessin</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Retirer la grille du type sélectionné des pièces cliquées avec le pinceau.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Retirer la sélection de plans de travail spécifiques.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Nom du rapport</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Rétablir les couleurs DXF</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Résolution : %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>ID de révision</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Groupe de pièces (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Groupes de pièces</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Infos pièce</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Fenêtre d'infos pièce</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Taille de la pièce</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Mises en page des textes de pièce</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Textes de pièce.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textes du dessin de pièce</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Infos pièce</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Informations sur la pièce</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Textes de pièce</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Pièces choisies pour l'inspection / inspectées</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Impossible de créer des pièces à partir du calque DXF :</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Des pièces ont été créées à partir des calques :</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Décaler le travail vers la gauche.&#13;
&#13;
Combiné avec :&#13;
[Maj] pour décaler l'inventaire&#13;
[Ctrl]   pour décaler le sol&#13;
&#13;
[Ctrl] + [Maj]  pour décaler le sol et l'inventaire</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Décaler le travail vers la droite.&#13;
&#13;
Combiné avec :&#13;
[Maj] pour décaler l'inventaire&#13;
[Ctrl]   pour décaler le sol&#13;
&#13;
[Ctrl] + [Maj]  pour décaler le sol et l'inventaire</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Pivoté (déconseillé)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Contrôle de flux d'entrée Rts</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Exécuter la sélection</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/C</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Enregistrer toutes les modifications des options.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Enregistrer l'objet</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Échelle 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Mettre le dessin à l'échelle</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Mettre à l'échelle les graphiques du niveau</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Mettre à l'échelle les graphiques du niveau sélectionnés</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Mettre à l'échelle par mesure de surface :</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Mettre à l'échelle par la surface de la pièce marquée :</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Facteur d'échelle</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>L'échelle doit être comprise entre 1:25 et 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Mettre la sélection à l'échelle par pourcentage :</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Mettre la sélection à l'échelle par valeurs d'échelle :</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Mettre à l'échelle les parties du dessin sélectionnées</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Mises en page de section</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Mises en page de section.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Infos de la section</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste des mises en page de section</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Mises en page de section</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Nom de la section</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Outils de section</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Sélectionnez le pilote "TabCon" ou le port de communication</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Choisir le ou les assistants</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Choisir le ou les départements, type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Choisir le ou les types de sol</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Choisir le type de pièce hygiénique (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Choisir le ou les inspecteurs</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Choisir le profil d'hygiène NIR (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Choisir le profil de qualité (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Choisir le groupe de pièces (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Choisir le profil de service (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Choisir le ou les superviseurs</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Choisir une ou plusieurs équipes</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Choisissez un dossier de destination</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Choisissez un format de nom de fichier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Choisissez un type d'objet :</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Choisir le sous-type du type de grille</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Choisir les plans de travail</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Type de travail et tournée de nettoyage choisis</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Pièce(s) sélectionnée(s) (sur le dessin)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l'arrière-plan</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Envoie les informations des onglets Général et Avancé au port COM sélectionné.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Pgm. alt. séparé</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Pgm. séparé</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Profil de service (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID du service</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nom du service</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Placer l'étalonnage</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Appliquer le thème de couleurs %1</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Appliquer des couleurs/motifs aléatoires à toutes les grilles</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Appliquer des couleurs/motifs aléatoires à la grille sélectionnée</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Régler la sensibilité des mouvements de la souris du numériseur.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Ombre à gauche</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Ombre à droite</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Afficher l'ID</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Afficher le nom</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>N'afficher que les infos de planification hebdomadaire en filtrage spécifique</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Afficher le nombre de chaque élément de grille.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Afficher le nombre sur chaque grille</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Afficher la surface de chaque élément de grille.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Afficher la surface sur chaque grille</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Afficher comme</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Afficher l'affectation avant l'inactivité</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Afficher l'identification vide</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Afficher l'identification inactive</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Afficher les infos :</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Afficher le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Afficher utilisés / tous</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Données affichées :</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Gras simple</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Taille %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Aligner sur la &amp;grille</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Aligner sur les re&amp;pères</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Logiciel (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Certains</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Spécifique pour %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Police std.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits d'arrêt</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Superviseur(s)</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>ID du temps suppl.</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Nom du temps suppl.</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Le fichier de données système manque !</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Relation système</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Équipe(s)</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Nommer temporairement d'après la sélection spécifique ?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test des paramètres du numériseur</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Texte après :</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Texte avant :</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Mise en page du texte</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Mises en page de texte</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Infos texte</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Mises en page de texte</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Textes, longs</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Textes, partiellement courts</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Textes, courts</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>ID Pr-1</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Nom Pr-1</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>ID Pr-2</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Nom Pr-2</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>La mise en page manque ; choisissez-en une dans la liste.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Le nom ne doit pas être vide !</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Impossible de supprimer la police "%1" : le texte de pièce "%2" de "%3" l'utilise.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Calque sur lequel les prochains symboles affectés sont placés.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Impossible de lire l'image %1 : %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Impossible de lire l'image : %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>L'image dépasse %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Le rapport ne doit pas être vide ; choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Impossible de supprimer le jeu de textes de pièce "%1" : le client "%2" l'utilise.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Impossible de supprimer la mise en page de section "%1" : la section "%2" l'utilise.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Taille des symboles lors de leur affectation aux pièces.</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Aucune police par défaut n'est définie !</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Ce fichier de données système manque ou n'est pas dans le dossier UserTemplate.&#13;
&#13;
Veuillez contacter Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Jours sol en prof.</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Jours inv. en prof.</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Jours en
profondeur</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Jours de nettoyage du sol en profondeur</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Jours de nettoyage de l'inventaire en profondeur</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Sol en profondeur</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Sol et inventaire en profondeur</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Sol ou inventaire en profondeur</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Sol ou inventaire en profondeur, séparés</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventaire à fond</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Travail en profondeur sur : (PAS ENCORE DISPONIBLE)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Détails du temps</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Temps, base</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Temps, total</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Temps, retouche</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>À la hauteur</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>À la largeur</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>À l'arrière</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Pour ne pas écraser des données que vous avez peut-être modifiées,&#13;
cette importation ajoute les données système à vos données actuelles.&#13;
Certaines données peuvent donc&#13;
apparaître en double après l'importation.&#13;
&#13;
Voulez-vous poursuivre l'importation des données système ?</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Couleur d'arrière-plan transparente</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Tournée de retouche</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Tournées de retouche</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Travail de retouche</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>ID Retouche-1</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Nom Retouche-1</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>ID Retouche-2</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Nom Retouche-2</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Activer et désactiver les calques pour la visibilité</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Type de mise à l'échelle</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Le mode d'affectation est indisponible tant que les parties visibles du dessin dépassent "client".&#13;
&#13;
Modifiez les niveaux de dessin visibles dans le menu [Affichage] -&gt; [Niveaux visibles].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>ID unique  (généré automatiquement)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Utilisés/tous</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l'utilisateur</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>L'utilisateur N'EST PAS AUTORISÉ à modifier les données</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>Afficher les sections d'&amp;impression</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Afficher l'image</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Afficher les sections d'impression (oui/non)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Afficher les propriétés du dessin</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Afficher l'image sélectionnée en taille réelle.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>&amp;Grille visible</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Re&amp;pères visibles</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Niveaux visibles</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Graphiques visibles</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Calques visibles</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Pourcentage de mur</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Surface de mur</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>ID du mur</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nom du mur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Sélection du planning hebdomadaire</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Planification hebdomadaire</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Mode d'affichage de la planification hebdomadaire</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fen.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Pourcentage de fenêtre</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Nettoyage des fenêtres</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>ID de la fenêtre</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nom de la fenêtre</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Plans de travail</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Plan de travail</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Plan de travail X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Plan(s) de travail</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Sélection du filtre de type de travail</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>Coordonnées X</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>Valeur X (cm)</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm  (10-10000 cm)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Contrôle de flux d'entrée Xon/Xoff</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Contrôle de flux de sortie Xon/Xoff</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Coordonnées Y</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Valeur Y (cm)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zoom sur &amp;tout</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zoom sur la sélectio&amp;n</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Le zoom-% doit être compris entre 1 et 5000 %</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Actif]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inactif]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Verrouillé]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Utilisés récemment]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Déverrouillé]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>France</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Irlande du Nord</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Écosse</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Angleterre et pays de Galles</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>L</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>J</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Tous les quinze jours</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Nettoyage intermédiaire (périodique 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Nettoyage de révision (périodique 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>À fond (lourd)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>Quinzaine</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>An</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fen.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Semestriel (2 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Tous les quatre mois (3 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Trimestriel (4 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Bimestriel (6 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Un jour sur deux</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Deuxième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Troisième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Quatrième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Tout léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventaire léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Mixte : inventaire léger, sol à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Sol léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Sol à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Inégal : inventaire à fond, sol léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventaire à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Tout à fond</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>Qz</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lég</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Pér</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rév</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>NGé</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Fnd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>An</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Sol : </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventaire : </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Tous les deux jours</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Tous les deux ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Tous les deux mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Tous les quatre mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Toutes les quatre semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Tous les quatre ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Tous les cinq ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Deux fois par jour</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Deux fois par mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Deux fois par semaine</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Trois fois par an</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Tous les trois jours</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Tous les trois ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Toutes les six semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Toutes les trois semaines</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(hh:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(hh:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Autre 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Autre 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Autre 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Actif/inactif</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Surface, active</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Surface, inactive</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Surface, production moy., période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Surface, production moy., période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Surface, production moy., période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Surface, production, moyenne, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Surface, production, moyenne, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Surface, production, moyenne, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Surface, production, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Surface, production, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Surface, production, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Surface, production, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Surface, production, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Surface, production, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Surface, surface de travail, moyenne, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Surface, surface de travail, moyenne, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Surface, surface de travail, moyenne, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Surface, surface de travail, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Surface, surface de travail, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Surface, surface de travail, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Surface, travail moy., période 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Surface, travail moy., période 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Surface, travail moy., période 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Surface, travail, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Surface, travail, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Surface, travail, période 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Surface, brute</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Surface, différence</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Surface, nette</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Surface, nette totale</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Jeu de base</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>ID de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>ID et nom de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>ID ou numéro de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Nom de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Numéro de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>ID du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>ID et nom du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>ID ou numéro du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Nom du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Numéro du bâtiment</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Calc. coûts, lié au client</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Calc. coûts, lié au département</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Calc. coûts, lié à l'objet et à la méthode</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Calc. coûts, lié au plan de travail</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Calc. temps, basé sur la surface</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Calc. temps, inclure périodique 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Calc. temps, inclure périodique 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Calc. temps, inclure grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Calc. temps, basé sur l'objet</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Calc. temps, simple</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Calc. temps, basé sur la retouche</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Identification du chapitre</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Coût, période 1, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Coût, période 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Coût, période 1, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Coût, période 2, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Coût, période 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Coût, période 2, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Coût, période 3, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Coût, période 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Coût, période 3, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Coût, périodique 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Coût, périodique 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Coût, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>ID du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>ID et nom du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Nom du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Numéro du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>ID du client</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>ID et nom du client</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>ID ou numéro du client</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Numéro du client</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Chemin et nom de la base de données</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Département, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Dép. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Département, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Dép. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Département, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Dép. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Département, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Dép. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Département, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Dép. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Département, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Dép. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Département, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Dép. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Département, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Dép. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Département, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Dép. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Département, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Dép. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>État du dessin</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Dessins externes</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Facteur, plafond</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Facteur, sol</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Facteur, inventaire</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Facteur, travail extérieur</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Facteur, temps supplémentaire</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Facteur, mur</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Facteur, fenêtre</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Méthode de sol, normal, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Méthode de sol, normal, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Méthode de sol, normal, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Méthode de sol, normal, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Méthode de sol, normal, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Méthode de sol, normal, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Méthode de sol, normal, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Méthode de sol, normal, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Méthode de sol, périodique 1, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Méthode de sol, périodique 1, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Méthode de sol, périodique 2, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Méthode de sol, périodique 2, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Méthode de sol, grand nettoyage, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Méthode de sol, grand nettoyage, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Méthode de sol, à fond, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Méthode de sol, à fond, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Méthode de sol, à fond, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Méthode de sol, à fond, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Méthode de sol, à fond, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Méthode de sol, à fond, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Méthode de sol, à fond, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Méthode de sol, à fond, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Méthode de sol, retouche, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Méthode de sol, retouche, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Méthode de sol, retouche, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Méthode de sol, retouche, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Méthode de sol, retouche, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Méthode de sol, retouche, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Méthode de sol, retouche, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Méthode de sol, retouche, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Profil de fréquence, plafond</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Profil de fréquence, sol</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Profil de fréquence, inventaire</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Profil de fréquence, travail extérieur</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Profil de fréquence, temps supplémentaire</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Profil de fréquence, mur</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Profil de fréquence, fenêtre</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Niveau d'ameublement</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groupes A, période 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groupes A, période 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groupes A, période 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groupes B, période 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groupes B, période 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groupes B, période 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Niveau d'hygiène</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>Code ISO 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>Code ISO 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>Code ISO 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>Code ISO 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>Code ISO 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>Code ISO 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>Code ISO, quelconque</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Nombre d'images</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Références d'images</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Inspections acceptées</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Pourcentage d'acceptation</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Nombre d'inspections</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Inspections inachevées</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Inspections refusées</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Type de niveau</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Graphiques du niveau</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Images du niveau</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Verrouiller/déverrouiller</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>État de verrouillage</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>Profil d'hygiène NIR, primaire</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>Profil d'hygiène NIR, secondaire</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>Profil d'hygiène NIR, tertiaire</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objets du niveau</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Paramètre 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Paramètre 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Paramètre 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Paramètre 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Paramètre 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Paramètre 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Paramètre 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Paramètre 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Paramètre 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Paramètre 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Paramètre 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Paramètre 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Paramètre 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Paramètre 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Paramètre 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Paramètre 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Paramètre 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Paramètre 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Paramètre 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Paramètre 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Paramètre 1, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Paramètre 10, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Paramètre 11, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Paramètre 12, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Paramètre 13, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Paramètre 14, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Paramètre 15, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Paramètre 16, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Paramètre 17, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Paramètre 18, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Paramètre 19, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Paramètre 2, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Paramètre 20, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Paramètre 3, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Paramètre 4, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Paramètre 5, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Paramètre 6, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Paramètre 7, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Paramètre 8, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Paramètre 9, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Code de programme alt., période 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Code de programme alt., période 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Code de programme alt., période 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Code de programme, période 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Code de programme, période 1, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Code de programme, période 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Code de programme, période 2, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Code de programme, période 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Code de programme, période 3, texte</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Superviseurs, période 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Superviseurs, période 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Superviseurs, période 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Équipe principale, période 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Équipe principale, période 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Équipe principale, période 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Équipe principale, périodique 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Équipe principale, périodique 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Équipe principale, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Équipes, période 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Équipes, période 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Équipes, période 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Temps, période 1, base</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Temps, période 1, total</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Temps, période 1, retouche</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Temps, période 2, base</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Temps, période 2, total</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Temps, période 2, retouche</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Temps, période 3, base</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Temps, période 3, total</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Temps, période 3, retouche</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Temps, périodique 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Temps, périodique 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Temps, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Travail non attribué, période 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Travail non attribué, période 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Travail non attribué, période 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>PV modèle de base</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>PV quantité</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>PV surface</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>PV périmètre</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>PV grands carreaux</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>PV longueur</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>PV carreaux normaux</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>PV paramètre 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>PV paramètre 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>PV paramètre 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>PV paramètre 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>PV paramètre 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>PV paramètre 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>PV paramètre 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>PV paramètre 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>PV paramètre 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>PV paramètre 1, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>PV paramètre 2, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>PV paramètre 3, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>PV paramètre 4, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>PV paramètre 5, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>PV paramètre 6, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>PV paramètre 7, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>PV paramètre 8, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>PV paramètre 9, texte</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>PV petits carreaux</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>PV largeur</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Pourcentage de mur</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Surface de mur</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Pourcentage de fenêtre</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>État du travail</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Plan de travail principal, période 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Plan de travail principal, période 1, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Plan de travail principal, période 1, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Plan de travail principal, période 1, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Plan de travail principal, période 1, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Plan de travail principal, période 1, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Plan de travail principal, période 1, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Plan de travail principal, période 1, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Plan de travail principal, période 1, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Plan de travail principal, période 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Plan de travail principal, période 2, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Plan de travail principal, période 2, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Plan de travail principal, période 2, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Plan de travail principal, période 2, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Plan de travail principal, période 2, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Plan de travail principal, période 2, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Plan de travail principal, période 2, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Plan de travail principal, période 2, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Plan de travail principal, période 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Plan de travail principal, période 3, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Plan de travail principal, période 3, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Plan de travail principal, période 3, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Plan de travail principal, période 3, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Plan de travail principal, période 3, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Plan de travail principal, période 3, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Plan de travail principal, période 3, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Plan de travail principal, période 3, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Plan de travail principal, périodique 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Plan de travail principal, périodique 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Plan de travail principal, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Plan de travail principal, pér. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Plan de travail principal, pér. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Plan de travail principal, pér. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Plan de travail principal, pér. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Plan de travail principal, pér. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Plan de travail principal, pér. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Plan de travail principal, pér. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Plan de travail principal, pér. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Plan de travail principal, pér. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Plan de travail principal, pér. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Plan de travail principal, pér. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Plan de travail principal, pér. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Plan de travail principal, pér. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Plan de travail principal, pér. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Plan de travail principal, pér. 3/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Plans de travail, période 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Plans de travail, période 1, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Plans de travail, période 1, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Plans de travail, période 1, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Plans de travail, période 1, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Plans de travail, période 1, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Plans de travail, période 1, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Plans de travail, période 1, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Plans de travail, période 1, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Plans de travail, période 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Plans de travail, période 2, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Plans de travail, période 2, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Plans de travail, période 2, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Plans de travail, période 2, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Plans de travail, période 2, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Plans de travail, période 2, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Plans de travail, période 2, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Plans de travail, période 2, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Plans de travail, période 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Plans de travail, période 3, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Plans de travail, période 3, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Plans de travail, période 3, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Plans de travail, période 3, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Plans de travail, période 3, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Plans de travail, période 3, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Plans de travail, période 3, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Plans de travail, période 3, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Plans de travail, pér. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Plans de travail, pér. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Plans de travail, pér. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Plans de travail, pér. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Plans de travail, pér. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Plans de travail, pér. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Plans de travail, pér. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Plans de travail, pér. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Plans de travail, pér. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Plans de travail, pér. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Plans de travail, pér. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Plans de travail, pér. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Plans de travail, pér. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Plans de travail, pér. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Plans de travail, pér. 3/TP4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>et afficher</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>modèle de base</translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>department</source>
        <translation>département</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>type de sol</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>type de pièce hygiénique</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>type de pièce hygiénique</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritaire</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>profil de qualité</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>groupe de pièces</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>profil de service</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>plan de travail</translation>
    </message>
</context>
</TS>
