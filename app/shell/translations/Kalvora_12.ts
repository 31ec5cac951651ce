<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [Dépendance TP(*)]</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (indépendant du type de plan)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 éléments sélectionnés]</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>Jours "sans travail"</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% d'écart de temps entre niveaux d'ameublement.</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, période %2</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1 : %2 sommes %3 %4</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>&amp;Copier</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer ...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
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
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Aucun jeu de base attribué &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Aucune liaison &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Aucun existant &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; L'objet n'existe pas ! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>TOUTES LES PÉRIODES (1-3) - Attribuer les fréq. sélectionnées à "Toutes les périodes"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>NQA</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Plage d'acceptation</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Surface active</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Pièces actives</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Ajouter des méthodes à plusieurs objets sélectionnés</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Ajouter des points de risque</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Ajouter des méthodes à plusieurs objets sélectionnés</translation>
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
        <source>Additional Requirement</source>
        <translation>Exigence supplémentaire</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Tous les disponibles</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Tous les niveaux ?</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Tous les clients sélectionnés</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Tous les niveaux sélectionnés</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. P1</source>
        <translation>Alt. P1</translation>
    </message>
    <message>
        <source>Alt. P2</source>
        <translation>Alt. P2</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Codes de programme alt., période %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt. :</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Programmes alternatifs de la période 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Programmes alternatifs de la période 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Programmes alternatifs de la période 3</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Code de programme alternatif, période %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Nombre de jours</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Appliquer la correction aux informations suivantes</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Voulez-vous vraiment copier les fréquences sélectionnées&#13;
dans tous les autres profils de fréquence ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Voulez-vous vraiment copier les données de temps sélectionnées&#13;
dans toutes les autres colonnes de temps ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Voulez-vous vraiment supprimer toutes les fréquences&#13;
sélectionnées et les remettre à la valeur 0 ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Voulez-vous vraiment supprimer tous les champs de temps et/ou de coût&#13;
sélectionnés et les remettre à la valeur 0 ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil de périodes ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Voulez-vous vraiment supprimer ce calendrier ?</translation>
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
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation type="unfinished"></translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Voulez-vous vraiment remettre les jours ouvrés de l'année affichée aux jours calendaires ?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Voulez-vous vraiment changer la liaison du type de travail de toutes les méthodes sélectionnées ?</translation>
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
        <source>Area (%1)</source>
        <translation>Surface (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Basé sur la surface</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Données de calcul basées sur la surface, min/m²</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Vue surface</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Calc. surface/simple</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Représentation des données basée sur la surface.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Demander en cas de liaison non valide</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Attribuer le type de pièce hygiénique :</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Attribuer le profil NIR :</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Attribuer le groupe de pièces :</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Au plus %1 éléments peuvent être cochés.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Inspection auto</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Remplir automatiquement la valeur par défaut de l'exigence une fois l'inspection de la pièce terminée.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Générer automatiquement un nom pour le profil de périodes sélectionné.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Coûts moyens journaliers</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Temps moyen journalier</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Surface de travail moyenne journalière</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Jeu de base</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Jeux de base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Modèles de base</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Fichier de conversion des modèles de base :</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Modèles de base</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Modèles de base recalculés.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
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
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calculer tous les éléments (inventaire, mur, etc.) comme éléments basés sur la surface (plus de surface = plus de temps)</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Calculer les objets comme temps basé sur la surface</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Données de calcul</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Options de calcul</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Jours calendaires</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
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
        <source>Cei.</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Plaf.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Plaf.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Jeu de plafond</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Méthode de plafond</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Types de plafond &amp; méthodes, y compris l'inventaire de plafond</translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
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
        <translation>Changer le type de travail (des méthodes sélectionnées)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Corriger les codes de programme incorrects ?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Changer l'année du calendrier.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Changer le format des temps (modifiable dans les paramètres utilisateur)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Changer en ID</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>La modification des infos affectera tous les niveaux liés au client !&#13;
Est-ce correct ?</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Coche(s)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Coche(s) requise(s) pour l'acceptation.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Coches</translation>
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
        <translation>Basé sur le périmètre</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Surface de nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Pourcentage supplémentaire technique de nettoyage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Effacer toute la sélection</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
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
        <source>Comment/Link</source>
        <translation>Commentaire/lien</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Commentaire/note</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Convertir depuis un fichier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Copier les détails d'objet d'un autre modèle de base</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copier les détails d'objet de ce modèle de base</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copier les détails d'objet du modèle de base sélectionné vers tous les modèles de base sélectionnés (dans cette vue).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Copier les informations suivantes</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Copier les fréquences</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Copier les infos vers le(s) type(s) de plan suivant(s)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Copier les infos du type de plan</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Copier les fréquences sélectionnées dans toutes les autres colonnes de fréquence</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Copier les données de temps sélectionnées dans toutes les autres colonnes de temps</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Copier la sélection dans la colonne de fréquence</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Copier la sélection dans la colonne de temps %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>La copie des données du type de plan affectera tous les niveaux liés au client !&#13;
Est-ce correct ?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Corriger les infos du/des type(s) de plan suivant(s)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Corriger les infos de service lors de la correction</translation>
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
        <source>Cost/round</source>
        <translation>Coût/tournée</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Coût/an</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Client sélectionné actuel</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Niveau sélectionné actuel</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Jeu actuel :</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Centre de correction des clients</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID du client</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Les données sont calculées comme données basées sur le m².</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Coche(s) par défaut :</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Valeur sélectionnée par défaut :</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Par défaut :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Supprimer les liaisons non valides</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Suppression de la sélection</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>La description est identique au code de programme</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descriptions............</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Options dév.</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Options pour développeurs</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>NE PAS copier vers les niveaux verrouillés !</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NE PAS rappeler sur les niveaux verrouillés !</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Ne pas enregistrer les informations de catégorie.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Ne pas enregistrer les informations de temps supplémentaire.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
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
        <source>Edit Instructions</source>
        <translation>Modifier les instructions</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Modifier le profil de périodes </translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Modifier la méthode d'objet</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Modifier le temps de la méthode d'objet</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Permettre de changer le "Type de saisie"</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Activer le prélèvement d'échantillons lors de l'inspection d'un espace, avec cette exigence supplémentaire.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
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
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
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
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;onction</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>N.A.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Facteurs</translation>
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
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Sol.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Sol.2</translation>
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
        <source>Floor Set</source>
        <translation>Jeu de sol</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Lié au sol</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Liaison de sol</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Facteur de sol</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Infos sol</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Méthode de sol</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Méthodes de sol</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Type de sol (indépendant du type de plan)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>ID du type de sol</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Types de sol &amp; méthodes</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Profil fréq.</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>ID de fréquence %1</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Liaison de modèle de fréquence</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Liaisons de profil de fréquence</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Tableau des fréquences</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Répartition des fréquences</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Profil de fréquence</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Depuis le modèle de base :</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>À partir de la fréquence :</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Depuis le type de plan</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Complet - 9</translation>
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
        <source>Furnish level (plantype independent)</source>
        <translation>Niveau d'ameublement (indépendant du type de plan)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Temps par niveau d'ameublement</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Élément de groupe</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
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
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Aide    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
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
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>TP hyg.</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>ID du type de pièce hygiénique</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>Niveau de qualité INSTA-800</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>Code ISO %1</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Type d'impact</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Type d'impact</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Impuretés</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Impureté %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Surface inactive</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Pièces inactives</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Inclure les données de temps basées sur la surface</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Inclure les données de temps basées sur la surface dans le calcul du temps total du modèle de base.</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Inclure les données de temps basées sur les objets</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Inclure les données de temps basées sur les objets dans le calcul du temps total du modèle de base.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Inclure les données simples basées sur le temps</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Inclure les données simples basées sur le temps dans le calcul du temps total du modèle de base.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Inclure les données basées sur la retouche dans le calcul du temps total du modèle de base.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Inclure les données de temps basées sur la retouche</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infolist Conversion</source>
        <translation>Conversion des listes d'infos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Plage de saisie</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Type de saisie</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Type de saisie</translation>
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
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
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
        <source>Invalid connection</source>
        <translation>Liaison non valide</translation>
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
        <translation>Jeu d'inventaire</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Méthode d'inventaire</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objets d'inventaire, méthodes, modèles de fréquence et fréquences.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Grands carreaux</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Type de niveau</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Léger - 1</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Références de lien</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Données de temps saisies manuellement pour un ou plusieurs niveaux d'ameublement.</translation>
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
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Méthodes, périodique 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Méthodes, périodique 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Méthodes, périodique 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Méthodes, périodique 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Méthodes, grand nettoyage</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Méthodes, grand nettoyage</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Méthodes, période %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/max</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum à maximum (lettres ou chiffres)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum à maximum (pourcentage ou valeurs)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Mois/an</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Plusieurs modèles de base sont sélectionnés comme destinataires du type de pièce hygiénique sélectionné.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Plusieurs modèles de base sont sélectionnés comme destinataires du profil NIR sélectionné.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Plusieurs modèles de base sont sélectionnés comme destinataires du groupe de pièces sélectionné.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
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
        <source>NIR (1)</source>
        <translation>NIR (1)</translation>
    </message>
    <message>
        <source>NIR (2)</source>
        <translation>NIR (2)</translation>
    </message>
    <message>
        <source>NIR (3)</source>
        <translation>NIR (3)</translation>
    </message>
    <message>
        <source>NIR / Calc.</source>
        <translation>NIR / calc.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>Profils d'hygiène NIR</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>Profils d'hygiène NIR et infos d'état des pièces</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>Impuretés NIR</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>Impureté NIR</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>Profil NIR (primaire)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>Profil NIR (secondaire)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>Profil NIR (tertiaire)</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>Point de risque NIR</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Points de risque NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>Informations sur l'état des pièces NIR</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>PAS OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Nom/court</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Nouveau profil de périodes</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Aucun impact</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Nombre de fenêtres</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Normal Method</source>
        <translation>Méthode normale</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Méth. normale</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Méthode normale 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Méthode normale 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Carreaux normaux</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <source>Object / Method</source>
        <translation>Objet / méthode</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Détails de l'objet</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Jeu d'objets</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Jeux d'objets</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Représentation des données basée sur les objets.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Jeux d'objets</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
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
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Les opérations à fréquence quotidienne sont exécutées dans ces périodes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinaires</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Autres méthodes</translation>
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
        <source>Outd.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Jeu extérieur</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Travaux extérieurs</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Types d'éléments extérieurs &amp; méthodes</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Méthode extérieure</translation>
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
        <translation>Au-dessus de :</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PÉRIODE 1 - Attribuer les fréq. sélectionnées à "Période 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PÉRIODE 2 - Attribuer les fréq. sélectionnées à "Période 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PÉRIODE 3 - Attribuer les fréq. sélectionnées à "Période 3"</translation>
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
        <translation>Textes des paramètres et valeurs standard</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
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
        <source>Period %1 alternative program id</source>
        <translation>Période %1 ID du programme alternatif</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Nom de la période %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Période %1 code de programme</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Période %1 ID du programme</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Période - jours</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programmes de la période 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programmes de la période 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programmes de la période 3</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Profil de périodes</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Définition des périodes</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Durée de la période</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Profils de périodes</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Périodique</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Périodique 1</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Périodique 1, méthode %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Périodique 2</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Périodique 2, méthode %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Nettoyage périodique 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Nettoyage périodique 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Méthode périodique %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Tournées périodiques et de grand nettoyage par an</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Travaux périodiques et grand nettoyage</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Périodique/grand nettoyage</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Périodique/grand nettoyage</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personnes (p. ex. élèves, postes de travail)</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Prog P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Prog P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Prog P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Prog. &amp;&amp; fréq.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Prog. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Prog. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Prog. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Caractéristiques physiques</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Type de plan %1</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Appuyez sur Ctrl+%1 pour activer ou désactiver l'objet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Aperçu du jeu de base</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primaire</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Imprimer ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Imprimer le jeu de base</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>A&amp;perçu avant impression ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Production, surface/heure</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Production, surface/heure (moyenne journalière)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Infos programme</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Code de programme, période %1</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Texte du programme, période %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Description du code de programme</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Descriptions des codes de programme</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Infos codes de programme</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Textes des codes de programme, période %1</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Codes de programme, période %1</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programmes, période %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Profil qual.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Liaison de profil de qualité</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Inspection qualité</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Liaison de profil de qualité</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>ID du profil de qualité</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Profils de qualité</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>INVERSER - l'acceptation est hors de la plage choisie</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Lire vers un fichier</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Recalculer tous les modèles de base de tous les jeux de base.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Recalculer tous les modèles de base du jeu de base.</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Recalculer les modèles de base sélectionnés.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Progression du recalcul</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Rappeler les infos du modèle de base</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Rappeler les méthodes de sol</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Rappeler les infos du profil de service</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Rappeler les informations suivantes</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Le rappel affectera tous les niveaux liés au client !&#13;
Est-ce correct ?</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Concernant</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Refuser la pièce</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Plage de refus</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Conditions de refus :</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Supprimer les doublons d'objet des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Remplacer les relations de type d'objet</translation>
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
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Définition de l'exigence</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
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
        <source>Risc Points</source>
        <translation>Points de risque</translation>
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
        <source>Room Grp.</source>
        <translation>Gr. pièces</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>&amp;Sélectionner "tout"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Prélèvement d'échantillons</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Enregistrer les informations de catégorie.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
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
        <translation>Enregistrer les informations de temps supplémentaire.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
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
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout s&amp;électionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Sélectionner un modèle de base</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Sélection individuelle</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Choisissez les coches requises pour l'acceptation :</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Choisissez le point de refus :</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Choisissez les valeurs de refus des coches :</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Sélectionné et au-dessus dans la liste</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Sélectionné et en dessous dans la liste</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Points de conversion sélectionnés</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Points de sélection</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Profil serv.</translation>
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
        <translation>Sélection du profil de service</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Niveau de service</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>ID du profil de service</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Profils de service</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Définir la liaison des exigences supplémentaires des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Mettre les jours fériés à zéro</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Définir le type de pièce hygiénique des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Définir le profil NIR (primaire) des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Définir le profil NIR (secondaire) des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Définir le profil NIR (tertiaire) des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Définir le groupe de pièces des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Définir les infos pour le(s) type(s) de plan suivant(s)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Définir le nom</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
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
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Nom court/de colonne</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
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
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Afficher...</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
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
        <translation>Données de calcul simples, minutes</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Représentation simple des données.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Petits carreaux</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Options spéciales ?</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spéciaux</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Méthode de grand nettoyage %1</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Grand nettoyage, méthode %1</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Démarrer le recalcul</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Démarrage du recalcul des modèles de base.</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Arrêter le recalcul</translation>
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
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Déduire de la surface de la pièce lors du calcul du temps de sol.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Temps suppl.</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Temps suppl.</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Temps suppl.</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Temps suppl.</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Jeu de temps supplémentaire</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Méthode de temps supplémentaire</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Salissure de surface</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1r</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2r</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3r</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Modèle de base temporaire</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiaire</translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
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
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Le fichier de conversion "%1" ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Le fichier de conversion "%1" ne convertit rien.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Le fichier de conversion renomme "%2" (%1) en "%3", qui n'existe pas.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Le niveau "%1 %2" fait référence à un élément inexistant (%3 "%4").&#13;
Supprimer la liaison ?</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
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
        <translation>Lors de l'inspection d'une pièce avec l'inspection qualité Tulm,&#13;
si la liste des exigences supplémentaires est ouverte,&#13;
cette exigence supplémentaire est remplie avec la valeur par défaut en quittant la pièce&#13;
et en revenant à la liste des pièces dans Tulm,&#13;
même si l'exigence n'a pas été saisie.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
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
        <translation>Il semble y avoir un problème avec le "fichier des profils de calendrier".&#13;
&#13;
Vérifiez les paramètres dans Options du système &amp; de la base de données.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>À fond 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>À fond 2</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Méthode à fond</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Méth. à fond</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Méthode à fond 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Méthode à fond 2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Temps 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Temps 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Temps 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Temps 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Temps 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tableau des temps</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Temps/tournée</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Temps/an</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Jeu de temps</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Vers modèle de base :</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Vers type(s) de plan</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Surface totale</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Total des pièces</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Total de jours par an</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total de semaines par an</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Retouche 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Retouche 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Méthode de retouche</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Méth. retouche</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Méthode de retouche 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Méthode de retouche 2</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Tournées de retouche</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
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
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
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
        <translation>En dessous de :</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Basé sur l'unité</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Utiliser celle-ci comme méthode standard de l'objet.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Jeux d'objets utilisés</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider et corriger les codes de programme.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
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
        <source>WP Frequencies</source>
        <translation>Fréquences PV</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>Paramètres PV</translation>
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
        <source>Wal.1</source>
        <translation>Mur.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Mur.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Jeu de mur</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Méthode de mur</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Types de mur &amp; méthodes, y compris l'inventaire mural</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Statut d'avertissement</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Déchets/poussière/taches</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semaines/an</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Période(s) concernée(s) par l'instruction :</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Quelles données de temps inclure dans le temps calculé du modèle de base</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Type(s) de travail concerné(s) par l'instruction :</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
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
        <source>Window Set</source>
        <translation>Jeu de fenêtre</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Nettoyage des fenêtres</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Données et paramètres du nettoyage des fenêtres</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Types d'éléments de fenêtre &amp; méthodes</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Méthode de fenêtre</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Données relatives aux fenêtres</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Surface de travail</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Mois de travail par an</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Semaines de travail par an</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation>An</translation>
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
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Vous avez choisi des options spéciales !&#13;
Voulez-vous vraiment que ces unités liées au dessin (surface ou périmètre) soient reprises du modèle de base ?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Vous avez choisi de valider et corriger les codes de programme.&#13;
Tous les modèles de base avec un code de programme "erroné" (trop élevé)&#13;
seront modifiés vers un code valide et ne pourront PAS être rétablis.&#13;
&#13;
Voulez-vous continuer ?</translation>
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
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Clic gauche] pour afficher le fichier dans l'explorateur.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Clic gauche] pour afficher le fichier dans l'explorateur.&#13;
[Clic droit] pour ouvrir le fichier.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>modèle de base</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>plafond</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>coûts</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>coûts par m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>jours/période</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>jours/an</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>type de sol</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>profil de fréquence</translation>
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
        <source>inventory</source>
        <translation>inventaire</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this</source>
        <translation>dont</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>extérieur</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>périodes/an</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>profil de qualité</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>profil de service</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>temps suppl.</translation>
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
        <source>walls</source>
        <translation>murs</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>fenêtres</translation>
    </message>
</context>
</TS>
