<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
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
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Temps estimé : %2    Temps restant : %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 partie(s) de texte libre trouvée(s) et supprimée(s).</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 partie(s) de note trouvée(s) et supprimée(s).</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inactif]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Verrouillé]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Nouveau]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 octets reçus sur %2</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 heures par semaine&#13;
(Options système)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 niveau(x) ont conservé leur index : il est déjà utilisé dans leur liste.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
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
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1 : Date&#13;
%2 : Temps&#13;
%3 : Nom</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1 : Type de plan %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À pr&amp;opos ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Niveaux d'accès...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Type de plan actif</translation>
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
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Toutes les tournées</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Autoriser les modifications de niveau</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Affectatio&amp;n ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>Temps/coûts &amp;moyens journaliers</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>Modèles de &amp;base ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Jeu&amp;x de base ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Calculer les surfaces</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Définitions de &amp;calendrier ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Plafond</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>C&amp;hanger de base de données clients ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Changer le mot de &amp;passe ...</translation>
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
        <source>&amp;Customer</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>Dossier de la base de données clien&amp;ts ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danois</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>P&amp;ropriétés des données</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>Options de la base de &amp;données et du système ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>Options par dé&amp;faut</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>&amp;Départements</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>Mode &amp;dessin</translation>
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
        <source>&amp;Endcalculation ...</source>
        <translation>Calcul &amp;final ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exporter ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;ETP : Équivalent temps plein</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>Rec&amp;hercher ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Sol</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>F&amp;ormules ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Profils de fréquence</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Profils de fréquence ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>A&amp;llemand</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>État du &amp;tas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Heures</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instructions ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventaire</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investissements ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Verrouiller / déverrouiller le niveau</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>Se &amp;connecter sous un autre utilisateur ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manuel (guide utilisateur détaillé) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Matériaux ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Méthodes ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norvégien</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>Jeux d'&amp;objets ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objets ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Options ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>Tâches e&amp;xtérieures</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Définitions des périodes ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Personne&amp;l</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugais</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Imprimer l'&amp;écran</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>Dossier du &amp;programme ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Contrôle &amp;qualité</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>Profils de &amp;qualité</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>Profils de &amp;qualité ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Recalculer ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>Invité à &amp;distance</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>Générateur de &amp;rapports ...</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>Champs de &amp;résultat ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>Récupérer les valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Groupes de pièces</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Groupes de pièces ...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>Mode &amp;sélection</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;Envoyer un e-mail ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>Profils de &amp;service</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>Profils de &amp;service ...</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Plusieurs tournées</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Feuilles</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Tâches suppl&amp;émentaires</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Suédois</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>Options du &amp;système ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Tablea&amp;u des temps</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d'outils</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Administration des utilisateurs ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Dossier de la base de données utili&amp;sateurs ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Mur</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>Planification &amp;hebdomadaire ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' n'est pas une date et un temps valides</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' n'est pas une valeur décimale valide</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' n'est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Pas de nettoyage'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation type="unfinished"></translation>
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
        <source>2 times a year</source>
        <translation>2 fois par an</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 fois par an</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 fois par an</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 fois par an</translation>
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
        <translation>&lt;&lt; Aucun jeu de base affecté &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Aucun jeu d'objets affecté &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Inexistant &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; L'objet n'existe pas ! &gt;&gt;</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Une nouvelle version de Kalvora est disponible : %1&#13;
&#13;
Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>N'accepter qu'une seule "pièce" dessinée par saisie.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informations sur le niveau d'accès de l'utilisateur actuel :</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d'accès :</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Période active</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Calcul en jours/semaines/mois réels</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Ajouter un sous-niveau</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Ajouter une ligne de texte libre à la sélection</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Ajouter une ligne de note à la sélection</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Ajouter une agence</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Ajouter grp. bât.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Ajouter partie bât.</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Ajouter un bâtiment</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Ajouter un pays</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Ajouter grp. clients</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Ajouter partie client</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Ajouter un étage</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Ajouter grp. étages</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Ajouter partie étage</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Ajouter un texte libre</translation>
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
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Ajouter une région</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Ajouter une pièce</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Ajouter grp. pièces</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Ajouter partie pièce</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Exigences supplémentaires</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Outils d'administration</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Onglet adresses visible ?</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Toutes les périodes</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Alloué : %1   Libre :%2</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Programme alt. %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Codes de programme alt. (P1 : xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Codes de programme alt. (P2 : xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Codes de programme alt. (P3 : xxx) ...</translation>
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
        <source>Alternate SQL User-DB Name</source>
        <translation>Nom alternatif de la base utilisateurs SQL</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Voulez-vous vraiment rechercher (et développer) dans TOUS les clients ?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Voulez-vous vraiment développer TOUS les clients ?</translation>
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
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Voulez-vous vraiment supprimer cette adresse ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Voulez-vous vraiment supprimer ce contact ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil de digitaliseur ?</translation>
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
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Voulez-vous vraiment charger les options d'un autre utilisateur ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Voulez-vous vraiment déplacer cet objet&#13;
et ses éléments associés ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Voulez-vous vraiment imprimer cet écran ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Voulez-vous vraiment réparer la base de données clients ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Voulez-vous vraiment réparer la base de données utilisateurs ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les options par défaut ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Voulez-vous vraiment réinitialiser l'état de travail de tous les niveaux du client ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Voulez-vous vraiment attribuer l'état de travail "prêt pour l'import de mise à jour" à tous les niveaux du client ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Voulez-vous vraiment définir/écraser le numéro de porte de tous les niveaux sélectionnés avec l'id/index enregistré ?</translation>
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
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Données de temps par surface</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Curseur flèche</translation>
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
        <source>Assign basismodel:</source>
        <translation>Affecter le modèle de base :</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Affecter le département :</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Affecter le profil de qualité :</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Affecter le profil de service :</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Affecter le plan de travail :</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Connexion automatique :</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Connexion automatique avec l'ID et le mot de passe saisis.&#13;
L'ID utilisateur par défaut est 9999, avec le mot de passe de connexion défini à l'installation.&#13;
&#13;
(Pensez à activer !)</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Connexion automatique activée...</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Suggérer automatiquement un n° de porte à la création.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Suggérer automatiquement un id à la création de pièces.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Accepter automatiquement les actions 'supprimer'...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Accepter automatiquement les actions 'glisser-déposer'...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Récupérer automatiquement toutes les méthodes liées.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Récupérer automatiquement les 'méthodes standard'.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisation, autre.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisation, autre</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Coûts moyens journaliers</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Coûts moy. journ.</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Temps moyen journalier</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Temps/coûts moyens journaliers</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Surface de travail moyenne journalière, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Temps moy. journ.</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axes, grilles et repères</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Nombre de sauvegardes</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Jeux de sauvegarde</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>Modèles de &amp;base</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Modèles de base</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Jeu de base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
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
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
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
        <source>Beta</source>
        <translation>Bêta</translation>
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
        <source>Blending (fade):</source>
        <translation>Fondu (fade) :</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Fonction de fondu</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Agence</translation>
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
        <source>Building Group</source>
        <translation>Groupe de bâtiments</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Partie de bâtiment</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Numéro du bâtiment</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAO - axes, grilles et repères.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>Dessin CAO :</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>Options CAO.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>Options CAO</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Calcul des sommes cumulées...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcul des surfaces activé/désactivé (professionnel / brouillon)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calculer le niveau une fois modifié et enregistré.</translation>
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
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Impossible de déplacer le niveau sélectionné. Il a le même ID utilisateur qu'un autre sous "Nouveau parent".</translation>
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
        <translation>Impossible de créer le fichier "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Impossible d'ouvrir le fichier "%1". %2</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Verr. Maj : ACTIF</translation>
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
        <source>Change Connection Info</source>
        <translation>Modifier les infos de liaison</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Changer de base de données clients</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Changer le mot de &amp;passe</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Changer le &amp;format de temps</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Changer le format de temps</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Changer de base de données &amp;utilisateurs ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Changer de base de données utilisateurs</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Changer de base de données utilisateurs (actuelle : %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Changer de base de données utilisateurs (serveur)  (actuelle : %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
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
        <source>Change format</source>
        <translation>Changer le format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Changer ou créer une base de données clients</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Modifier l'index utilisateur</translation>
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
        <source>Change value</source>
        <translation>Changer la valeur</translation>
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
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Vérifier les énumérateurs SQLOLEDB dans HKEY_CLASSES_ROOT</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Vérification des données...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Recherche de mises à jour sur le site.  Veuillez patienter...</translation>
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
        <translation>Choisissez comment traiter l'insertion de l'élément :</translation>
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
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Jours de nettoyage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Effacer l'état de travail</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Effacer l'état de travail (client et tous les sous-niveaux)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Effacer l'état de travail (sous-niveaux compris)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminutes</translation>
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
        <source>Collapse</source>
        <translation>Réduire</translation>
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
        <source>Columns</source>
        <translation>Colonnes</translation>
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
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Confirmer l'enregistrement des modifications des propriétés ?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Types de contact</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Onglet contacts visible ?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Copier (et écraser) le numéro de porte</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Copier les méthodes du type de plan %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copier les types de plan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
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
        <source>Copy selected levels id to (door)number</source>
        <translation>Copier l'id des niveaux sélectionnés dans le numéro (de porte)</translation>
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
        <translation>Copie</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copie en cours... (Échap pour annuler)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Coûts par 2 semaines</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Coûts/2 semaines</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Coûts par 3 semaines</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Coûts/3 semaines</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Coûts par 4 semaines</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Coûts/4 semaines</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Coûts par jour de nettoyage</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Coûts/j. nett.</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Coûts par semestre</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Coûts/semestre</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Coûts par mois</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Coûts/mois</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Coûts par période</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Coûts/période</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Coûts par trimestre</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Coûts/trimestre</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Coûts par semaine</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Coûts/semaine</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Coûts par an</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Coûts/an</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Connexion au serveur web impossible lors de la recherche de mises à jour.&#13;
Désactivez la recherche automatique des mises à jour dans les réglages système si cela se reproduit à chaque démarrage.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Connexion au serveur web impossible...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Compter tous les doublons</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Compter les doublons de l'ID unique sélectionné</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Compté à ce point</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Créer une nouvelle adresse</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Créer un nouveau contact</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Créer un nouvel objet</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Créée : %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Création de la fiche client à partir des données par défaut...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Curseur en croix</translation>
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
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>BD actuelle :</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>BD actuelle : %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Jeu de modèle de base actuel :</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Connexion actuelle au digitaliseur :</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Emplacement actuel :</translation>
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
        <source>Current userdatabase information:</source>
        <translation>Informations sur la base de données utilisateurs actuelle :</translation>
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
        <source>Customer Group</source>
        <translation>Groupe de clients</translation>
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
        <source>Customer Options</source>
        <translation>Options client</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Partie client</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Il manque au client des liaisons nécessaires</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de données clients :
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Numéro du client</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Coûts liés au client</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Coupe en cours... (Échap pour annuler)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>Dess&amp;in</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Né&amp;erlandais</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>RÉGLAGES PAR DÉFAUT</translation>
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
        <source>Darken selected levels while grid is on.</source>
        <translation>Assombrir les niveaux sélectionnés tant que la grille est active.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</source>
        <translation>Les données sont déplacées vers un autre client ou une autre relation.&#13;
La relation avec les données de département et de plan de travail sera perdue !!!&#13;
&#13;
LES DONNÉES SONT COPIÉES : pour ne pas les endommager, nous les copions au lieu de les déplacer.&#13;
Supprimez ensuite les données d'origine.&#13;
&#13;
Voulez-vous vraiment déplacer ces données&#13;
et leurs éléments associés ?</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informations sur l'objet de la base de données</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Options de la base de données - contacts.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Options de la base de données - niveaux d'ameublement.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Options de la base de données - codes ISO.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Options de la base de données - calques de symboles.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Options de la base de données.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Outil de réparation de base de données</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Options de la base de données</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Masque de date</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Jour(s)</translation>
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
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Options &amp;client par défaut ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Options &amp;utilisateur par défaut ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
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
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Supprimer TOUTES les données de dessin de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Supprimer le dessin</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Supprimer le dernier point</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Supprimer une ligne de note précise de la sélection</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Supprimer tous les objets des %1 niveaux marqués ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Supprimer les informations de commentaire</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Supprimer l'adresse sélectionnée</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Supprimer le contact sélectionné</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Supprimer l'objet sélectionné</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Supprimer les informations de texte libre</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Supprime le dernier point</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Supprimer les lignes de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Supprimer une ligne précise de texte libre du dessin de la sélection</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Supprimer le texte de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Supprime les données de dessin des niveaux sélectionnés,&#13;
même si vous n'êtes pas sur l'onglet Dessin.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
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
        <source>Dep.</source>
        <translation>Dép.</translation>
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
        <source>Department Type Name Settings</source>
        <translation>Réglages des noms de type de département</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Données de département</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Coûts liés au département</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Départements</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Dé&amp;veloppeur</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer actif / ACTIVÉ</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitaliseur</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Réglages du digitaliseur</translation>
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
        <translation>Réglages de digitaliseur</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Désactivé, pas de synchronisation</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Désactive le fondu sur les ordinateurs "lents".</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Afficher les textes de pièce (activé/désactivé)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Format de temps affiché.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Formats de temps/coûts affichés</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Clé de &amp;répartition ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Ne lier aucune méthode automatiquement.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Télécharger ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Ne pas recalculer</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Ne pas enregistrer l'objet</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>N'afficher aucun avertissement</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Téléchargement NON OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Téléchargement OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Télécharger ?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Téléchargement du fichier %1 sur %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Téléchargement du fichier : %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Format de dessin</translation>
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
        <source>Drive</source>
        <translation>Lecteur</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exporter vers E&amp;xcel ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>TOUT DÉVELOPPER</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>Éc&amp;onomie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Économie</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Économie :</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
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
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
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
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Erreur lors de la modification du nom alternatif de la base utilisateurs SQL !</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Couleur d'erreur, erreurs générales d'entrée/sortie</translation>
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
        <translation>Erreur d'importation.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Erreur dans le choix de la taille</translation>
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
        <translation>Erreur de chargement de la liste !</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Erreur lors de la traduction du code !</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Erreur lors de l'annulation !</translation>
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
        <source>Every 14th day</source>
        <translation>Tous les 14 jours</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Tous les 2 jours</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Toutes les 2 périodes</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Toutes les 3 périodes</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Toutes les 4 périodes</translation>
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
        <source>Expires at:</source>
        <translation>Expire le :</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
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
        <source>Export Database Options...</source>
        <translation>Exporter les options de la base de données...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Exporter les options système...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Exporter les options utilisateur...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Exporter les options de la base de données</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Exporter les options système</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Dessins externes ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>ÉCHEC !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>ETP - équivalent temps plein</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>ETP : Équivalent temps plein</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Impossible de supprimer la clé %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Impossible de supprimer la valeur '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Impossible d'enregistrer le fichier de registre</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Impossible de définir les données de '%1'</translation>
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
        <source>File Version: %1</source>
        <translation>Version du fichier : %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>&amp;Rechercher tout</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le suiva&amp;nt</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Rechercher les 'utilisateurs inactifs'</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Rechercher le pr&amp;emier</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Rechercher &amp;le précédent</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Rechercher un fichier</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corriger les problèmes d'"ID unique" du client</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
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
        <source>Floor Group</source>
        <translation>Groupe d'étages</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Partie d'étage</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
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
        <source>Floor info-tab visible?</source>
        <translation>Onglet infos sol visible ?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Numéro d'étage</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Étages</translation>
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
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>Pour la ou les périodes</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Par exemple si un dessin est supprimé et que la pièce est supprimée ensuite.</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forcer la modification de l'"ID unique" des niveaux sélectionnés</translation>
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
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Trouvé : %1 &#13;
&#13;
</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>&amp;Tableau des fréquences</translation>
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
        <source>Frequency &amp;Table ...</source>
        <translation>&amp;Tableau des fréquences ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Symboles de fréquence</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Symboles de fréquence.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Tableau des fréquences</translation>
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
        <source>From other user</source>
        <translation>D'un autre utilisateur</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Appel de fonction</translation>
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
        <source>Furnish levels</source>
        <translation>Niveaux d'ameublement</translation>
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
        <source>General Options.........</source>
        <translation>Options générales.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Prise en main (&amp;guide rapide) ...</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Symboles graphiques</translation>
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
        <source>Grids</source>
        <translation>Grilles</translation>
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
        <source>H:M:&amp;S</source>
        <translation>H:M:&amp;S</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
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
        <translation>Aide   </translation>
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
        <source>Hide Deleted Levels</source>
        <translation>Masquer les niveaux supprimés</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Temps de masquage</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Ligne d'aide et d'information</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Page d'acc&amp;ueil ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Heures par semaine</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>H - heures</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>Désactiver / activer le &amp;niveau</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>Codes ISO...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>Code ISO</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Si l'effet de fondu (fading) ralentit Kalvora, désactivez-le ici.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Pas tous ok !</translation>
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
        <source>Import Database Options...</source>
        <translation>Importer les options de la base de données...</translation>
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
        <source>Import System Options...</source>
        <translation>Importer les options système...</translation>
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
        <source>Import User Options...</source>
        <translation>Importer les options utilisateur...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importer les options de la base de données</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importer les options système</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Incohérence !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Le mot de passe et la confirmation ne correspondent pas.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>En-tête d'objet incorrect.</translation>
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
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Infos :</translation>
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
        <source>Information:</source>
        <translation>Information :</translation>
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
        <source>Initials</source>
        <translation>Initiales</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Initiales :</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Saisissez le 'Code du jour' de l'utilisateur %1 :</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Saisissez le 'Code du jour' :</translation>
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
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Saisissez le nom alternatif de la base utilisateurs SQL :</translation>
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
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Insertion en cours... (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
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
        <source>Integer overflow</source>
        <translation>Dépassement d'entier</translation>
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
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour l'encodage de date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour l'encodage de temps</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Type de données non valide pour '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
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
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inverser la sélection (&amp;pièces seulement)</translation>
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
        <source>Issued at:</source>
        <translation>Émis le :</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvora %1</source>
        <translation>Kalvora %1</translation>
    </message>
    <message>
        <source>Kalvora - Policy Editor</source>
        <translation>Kalvora - Policy Editor</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Indicateurs :</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Infos clés</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>CONNEXION !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Dernière modification : %1</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Dernière recherche :	Il y a %1 jours</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Dernière recherche :	Aujourd'hui</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Dernière recherche :	Hier</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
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
        <source>Length Error !</source>
        <translation>Erreur de longueur !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Propriétés des &amp;graphiques de niveau</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Options de niveau et d'onglets.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Données de niveau :</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Graphiques de niveau</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Outils de graphiques de niveau</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Instructions du niveau...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Maintenance des niveaux</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Options de niveau et d'onglets</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Données de niveau</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>La taille d'une partie des graphiques de niveau doit être comprise entre 1 et 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Informations du niveau</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Type de niveau :</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Inventaire léger, sol léger</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Inventaire léger, pas de sol</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Inventaire léger, sol à fond</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Vue liste</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Charger les options d'un autre utilisateur...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Charger les options d'un utilisateur</translation>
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
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Chargement des données globales...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Chargement du personnel...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Chargement des données de pièce associées...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Chargement des jeux...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Chargement des textes de pièce par défaut</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Chargement terminé...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Connexion à ZVR Cloud</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Rechercher les mises à jour tous les</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Rechercher les mises à jour sans demander d'abord.</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Données principales</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Données principales  [%1 marqués]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Utilisation principale</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Maintenance des réglages d'exécution</translation>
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
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Rendre les pièces transparentes (activé/désactivé)&#13;
Cette fonction est particulièrement utile pour travailler avec les graphiques de niveau.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Sélectionner manuellement la base de données clients...</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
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
        <source>Measure length (Ruler)</source>
        <translation>Mesurer la longueur (règle)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Utilisation de la mémoire</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Méthodes</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Méthode et emplacement des données de synchronisation</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Système métrique (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minutes</translation>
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
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Client manquant</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Données de modèle :</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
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
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Plus d'une pièce est sélectionnée comme destinataire du modèle de base glissé.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Plus d'une pièce est sélectionnée comme destinataire du département glissé.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Plus d'une pièce est sélectionnée comme destinataire du profil de qualité glissé.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Plus d'une pièce est sélectionnée comme destinataire du profil de service glissé.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Plus d'une pièce est sélectionnée comme destinataire du plan de travail glissé.</translation>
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
        <source>Move D&amp;XF Graphics</source>
        <translation>Déplacer les graphiques D&amp;XF</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Mettre à l'&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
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
        <source>Move selected graphics behind other graphics</source>
        <translation>Placer les graphiques sélectionnés derrière les autres</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Placer les graphiques sélectionnés devant les autres</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Déplacement (copie) de pièce(s) etc.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Déplacement d'objet(s)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;us</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>Salissures NIR</translation>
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
        <source>NIR Profiles</source>
        <translation>Profils NIR</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Points à risque NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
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
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroit</translation>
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
        <source>New Sub</source>
        <translation>Nouveau sous-élément</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Nouvelle base utilisateurs</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Groupe suivant</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Prochaine recherche :	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Prochaine recherche :	Au prochain démarrage</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Prochaine recherche :	Jamais</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Prochaine recherche :	Demain</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Élément visible suivant</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Pas d'accès à %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Aucun accès</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Pas de fondu</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Pas de fondu dans le programme</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Pas de connexion...</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Pas d'inventaire, sol léger</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Pas d'inventaire, pas de sol</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Pas d'inventaire, sol à fond</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Aucune nouvelle mise à jour du programme disponible !</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Pas de recalcul</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Aucun fichier de réglages utilisateur valide.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Pas de travail</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Nombre de décimales</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Nombre de lignes invisibles</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Sol normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventaire normal</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Non compté à ce point</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Non implémenté !</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Non affiché</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Options de notes &amp; journal.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Options de notes &amp; journal</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Onglet notes visible ?</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>État actuel de Verr. Num et Verr. Maj</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Verr. Num : ACTIF</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Maj : INACTIF</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Maj : ACTIF</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Maj : XXX</translation>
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
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jets</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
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
        <source>Object Details...</source>
        <translation>Détails de l'objet...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Jeux d'objets</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>L'objet n'a pas pu être inséré ici !</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nom de l'objet :</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>À la création d'un client, suggérer les relations de données</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>Un ou plusieurs codes de programme sont incorrects.&#13;
Corrigez-les avant de pouvoir enregistrer les données.&#13;
&#13;
Cela peut être dû à une liaison de période modifiée auparavant&#13;
sur les clients.</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <source>Open selected database</source>
        <translation>Ouvrir la base de données sélectionnée</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Ouverture de la base de données</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Échec de l'opération</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Opération non autorisée sur une liste triée</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Opt&amp;ions ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Jours ouvr. / fériés / total semaines</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID de l'organisation :</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Autres options.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Autre couleur....</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Autres informations de chemin :</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Autres programmes :</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Autre travail, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Autre travail, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Autre travail, type 3</translation>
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
        <source>P&amp;atterns</source>
        <translation>&amp;Motifs</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / nom du dossier</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMER L'ÉCRAN : %1</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Mise en page...</translation>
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
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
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
        <source>Password Error !</source>
        <translation>Erreur de mot de passe !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Le mot de passe doit comporter au moins %1 caractères.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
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
        <source>Pause Sync</source>
        <translation>Suspendre la synchronisation</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Périodique 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Travail périodique 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Périodique 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Travail périodique 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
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
        <source>Personnel</source>
        <translation>Personnel</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Pictogram colors</source>
        <translation>Couleurs des pictogrammes</translation>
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
        <source>Planning Symbols</source>
        <translation>Symboles de planification</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Symboles de planification.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Type de plan %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Infos plateforme :</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Attention : ces réglages reviennent à leur&#13;
état d'origine au redémarrage du programme.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Saisissez l'ID et le mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Saisissez la partie du texte libre à SUPPRIMER de tous les niveaux sélectionnés :</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Saisissez le texte libre à ajouter à tous les niveaux sélectionnés :</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Saisissez la partie de la note à SUPPRIMER de tous les niveaux sélectionnés :</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Saisissez la note à ajouter à tous les niveaux sélectionnés :</translation>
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
        <source>Policy Editor</source>
        <translation>Éditeur de stratégies</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>Sections d'&amp;impression</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Préparer l'import de mise à jour (état de travail : "Inconnu")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Préparation des données...    Veuillez patienter....</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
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
        <source>Previous group</source>
        <translation>Groupe précédent</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Élément visible précédent</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Imprimer la sélection &amp;multiple en PDF ...</translation>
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
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimer les éléments de liste sélectionnés dans des fichiers PDF distincts</translation>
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
        <source>Problemdomain Translate File</source>
        <translation>Fichier de traduction du domaine</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Version du produit : %1</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Production, #/heure</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Production, #/heure (moyenne journalière)</translation>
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
        <source>Program Symbols</source>
        <translation>Symboles de programme</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Symboles de programme.........</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Emplacement du programme :</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Une mise à jour du programme est disponible.&#13;
&#13;
Mettre à jour maintenant ?</translation>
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
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Codes de programme (P&amp;1 : xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Codes de programme (P&amp;2 : xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Codes de programme (P&amp;3 : xxx) ...</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Fichiers du programme :</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Dispos&amp;ition des propriétés ...</translation>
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
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Inspection qualité :</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Profils de qualité</translation>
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
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Découvrez les nouvelles fonctions sur le site de Brinlow.&#13;
Ces informations sont mises à jour régulièrement.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lecture/écriture</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>ID de fiche :%1&#13;
&#13;
ID utilisateur :%2&#13;
Niveau      :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Rec&amp;alculer les modèles de base ...</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalculer le &amp;niveau actuel ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalculer la surface à partir des données de dessin de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalculer depuis la CAO</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Fonction de recalcul</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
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
        <source>Recieve</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalle d'actualisation</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Intervalle d'actualisation (0 : les infos ne sont PAS envoyées aux autres utilisateurs)</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barre d'actualisation/d'actions. Activez/désactivez-la en cliquant dessus ou modifiez les réglages dans les options utilisateur.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Numéro de région</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Rester en mode création jusqu'à Échap/annuler...</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Invité à distance</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Invité à distance ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Assistance à distance</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Supprimer les doublons d'ID unique</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renuméroter les index des niveaux sélectionnés</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Réparer la base de données clients (actuelle)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Réparer la base de données</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Réparer la base de données utilisateurs (actuelle)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Réparer la base de données clients ?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Réparer la base de données utilisateurs ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Remplacer tous les éléments</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Remplacer l'élément</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Dessins de rapport</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Mises en page de rapport :</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Réinitialiser l'état des icônes</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Réinitialiser le temps</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Réinitialiser le temps du client sélectionné</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Réinitialiser le temps du niveau sélectionné</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Réinitialiser toutes les options par défaut</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Réinitialiser toutes les options...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Réinitialiser le mot de passe de l'utilisateur %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Réinitialiser l'ancre de texte de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Réinitialiser les chiffres de temps et de coût de "%1" et de tous les niveaux inférieurs ? Rien n'est recalculé.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Réinitialiser les chiffres de temps et de coût de "%1" ? Rien n'est recalculé.</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>La réinitialisation d'un mot de passe exige le code du jour de Brinlow.&#13;
Voulez-vous continuer ?&#13;
&#13;
Numéro d'assistance : %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Réinitialisation du mot de passe</translation>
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
        <source>Resume Sync</source>
        <translation>Reprendre la synchronisation</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Groupes de pièces</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Textes de pièce</translation>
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
        <source>Room number</source>
        <translation>Numéro de pièce</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Pièces intouchables</translation>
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
        <source>Rotate</source>
        <translation>Pivoter</translation>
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
        <source>Runtime settings</source>
        <translation>Réglages d'exécution</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Réglages d'exécution.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Choisir la &amp;période</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>TOUT RECHERCHER</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Options liées à la version SQL</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOP !</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salaires ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Enregistrer   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Enregistrer les données d'adresse</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Enregistrer les données du contact</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Enregistrer les données de l'objet</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Échelle 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Échelle 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Échelle 15%</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Échelle 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Échelle 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Échelle 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Échelle 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Mettre à l'échelle avec la règle (parties de dessin sélectionnées)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Mettre à l'échelle les graphiques de niveau</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Mettre à l'échelle les parties de dessin marquées</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Met à l'échelle les graphiques de niveau</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Onglet infos secondaires visible ?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Dispositions de section</translation>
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
        <translation>Sélectionner &amp;tout</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Sélectionner toutes les pièces &amp;visibles</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Sélectionner la base de données</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Sélectionner les étages de bâtiment imbriqués à partir de la sélection actuelle</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Sélectionner les bâtiments imbriqués à partir de la sélection actuelle</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Sélectionner les clients imbriqués à partir de la sélection actuelle</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Sélectionner les pièces imbriquées à partir de la sélection actuelle</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Sélectionner uniquement les pièces ACTIVES (réduire la sélection actuelle)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Sélectionner uniquement les pièces INACTIVES (réduire la sélection actuelle)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Sélectionner uniquement les pièces (réduire la sélection actuelle)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Choisissez un dossier pour les documents des clients</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Choisissez un dossier pour les images/photos des clients</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Choisir la période actuelle</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Échec de la sélection totale : %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Choisir comme digitaliseur par défaut/utilisé</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Sélectionner l'information :</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Choisissez le chemin des fichiers système de Kalvora.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Choisissez le chemin des fichiers utilisateur de Kalvora.</translation>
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
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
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
        <source>Seperate Tri&amp;m Time</source>
        <translation>Temps de retouche sé&amp;paré</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Profils de service</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Niveau de service</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Onglet profil de service visible ?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Définir un nom alternatif de base utilisateurs SQL</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Définir les données du niveau lors du choix d'un modèle de base.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Définir les données du niveau lors du choix d'un profil de service.</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Définir les boutons du digitaliseur</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Définir le type de sol et les méthodes (nouveaux niveaux)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Définir/modifier les profils d'hygiène NIR.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Définir/modifier les profils de fréquence.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Définir/modifier le niveau d'ameublement</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Définir/modifier le type de pièce hygiénique.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Définir/modifier le nom.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Définir/modifier les valeurs de paramètres.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Définir/modifier les codes de programme.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Définir/modifier le profil de qualité.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Définir/modifier l'id du profil de service.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Définir/modifier le nom court.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Définir/modifier les valeurs de paramètres de fenêtre.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Réglages, liés à l'utilisateur</translation>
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
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Afficher le te&amp;xte des boutons</translation>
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
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Les niveaux à l'état de travail "Nouveau" doivent-ils garder cet état ?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Afficher les icônes d'info</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Afficher les icônes de niveau</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Afficher les images associées</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Afficher le texte comme</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Afficher temps/&amp;coûts en</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Afficher temps/coûts en</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Afficher les icônes d'état de travail</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Afficher un 'caractère nul' si la valeur est nulle.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Afficher un symbole d'avertissement sur l'icône des options client</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Afficher toutes les grilles</translation>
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
        <source>Show grid_x</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Afficher les info-bulles dans la vue liste.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Afficher les heures même si la valeur est nulle.</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Afficher l'historique des versions le plus récent ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Afficher les grilles non peintes</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Afficher les grilles peintes</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Afficher un avertissement contextuel</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Afficher l'historique des versions</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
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
        <source>Show warning by flashing customer options icon</source>
        <translation>Avertir en faisant clignoter l'icône des options client</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Afficher les axes x et y</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Tou&amp;rnées de retouche affichées</translation>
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
        <source>Shutting Down...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Curseur de visée</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Données simples basées sur le temps</translation>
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
        <source>Size %1 pt</source>
        <translation>Taille %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Supprimer tous les objets</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Aimanter aux repères</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Certaines liaisons entre le client et les indicateurs sont manquantes !</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Certains réglages nécessaires au calcul du client sont manquants.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Trier par &amp;index</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Trier par n&amp;uméro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Partie de pièce</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Espa&amp;gnol</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Travaux de grand nettoyage</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Curseur carré</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Réglage standard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Heure de début : %1&#13;Heure de fin : %2</translation>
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
        <source>Status for shown data</source>
        <translation>État des données affichées</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Barre d'é&amp;tat</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>État...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>La liste de chaînes n'autorise pas les doublons</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Suggérer un recalcul lors de la modification des options client</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Détails des sommes, propres</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Détails des sommes, total</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Calques de symboles</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symboles et caractères</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symboles et caractères.........</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Synchroniser les données avec une source externe ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Réglages de synchronisation</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Méthode de synchronisation</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Synchroniser les réglages</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>Options système &amp; base de données</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Informations &amp;système ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Informations système...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Options système - réglages du digitaliseur.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Options système - autre.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Options système.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Réglages système :</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Fichiers système</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Emplacement des fichiers système</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Emplacement des fichiers système :</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informations sur le chemin des fichiers système</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Options système</translation>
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
        <source>T&amp;ime Table ...</source>
        <translation>Tablea&amp;u des temps ...</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1 :  onglet Infos secondaires</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2 :  onglet Infos sol</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3 :  onglet Profil de service</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4 :  onglet Adresses</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5 :  onglet Contacts</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6 :  onglet Notes</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Données de coût par tâche</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Données de temps par tâche</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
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
        <source>Template files location:</source>
        <translation>Emplacement des fichiers modèles :</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Fonctions de test (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Fonctions de test 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Fonctions de test (QX ANCIENNES)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Tester ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Zone de test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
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
        <translation>Disposition du texte</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Textes groupés</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Textes et tri</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Textes et tri.........</translation>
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
        <source>Texts. short</source>
        <translation>Textes. courts</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Le fichier du "guide rapide" est manquant.&#13;
&#13;
Veuillez contacter Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>La base de données clients N'EXISTE PAS&#13;
Veuillez en choisir une autre&#13;
&#13;
Base de données : %1</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Les fonctions d'aide ne sont pas encore implémentées dans le programme&#13;
Utilisez le manuel du menu principal [Aide] -&gt; [Manuel...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>La modification ne peut pas être annulée pendant l'enregistrement des données.&#13;
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Le code du jour était incorrect</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>La connexion à la base de données utilisateurs a été modifiée.&#13;
Le programme doit redémarrer...</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Le temps actuel (heure)</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>L'utilisateur actuel n'a PAS accès aux indicateurs.
&#13;Cela comprend les détails de temps et de coûts.
&#13;Ces données ne sont donc pas visibles.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>L'élément existe déjà.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>L'erreur peut survenir lorsque le propriétaire d'un objet est supprimé.</translation>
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
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>L'index n'est pas unique.&#13;
Veuillez en choisir un autre pour enregistrer les données.</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Le fichier du manuel est manquant.&#13;
&#13;
Veuillez contacter Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Le nombre de jeux de sauvegarde utilisés. Au démarrage de l'outil de réparation de base de données, une sauvegarde de la base sélectionnée est créée. Selon le nombre choisi ici, le système crée un nouveau jeu ou écrase un jeu existant.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>L'aide en ligne n'est pas encore implémentée !
&#13;
&#13;Cliquez sur OK pour afficher le manuel à la place.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Le propriétaire des objets supprimés n'existe plus.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Le chemin des fichiers système de Kalvora. Dans certaines versions, le même que celui du programme. Mais pour éviter des problèmes sous Windows Vista et 7, il peut être placé dans un autre répertoire.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Le chemin des fichiers utilisateur de Kalvora.</translation>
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
        <translation>Le dossier sélectionné précédemment N'EXISTE PLUS !&#13;
( # )</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Le programme doit être fermé pour changer de langue.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Le programme est déjà en cours d'exécution.&#13;
Une seule instance du programme peut être exécutée.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Le client d'assistance à distance "%1" n'est pas utilisé : il doit être un fichier exécutable que seul son propriétaire peut modifier.</translation>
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
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Le niveau sélectionné n'est lié à aucun client.&#13;
Peut-être parce que les données ont été importées d'un ancien fichier&#13;
(d'une version antérieure de Kalvora).&#13;
&#13;
Créez un client et faites-y glisser le ou les bâtiments.&#13;
Il sera alors possible de modifier les réglages du client.</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>La base de données utilisateurs ne contient aucun utilisateur.&#13;
Demandez le code du jour à Brinlow.&#13;
&#13;
Numéro d'assistance : %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>L'index utilisateur existe déjà !</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>La version n'est plus suivie.&#13;
&#13;
Cette version de Kalvora n'est plus disponible au téléchargement.&#13;
&#13;
Veuillez contacter Brinlow.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Une nouvelle version du programme est disponible au téléchargement !</translation>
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
        <translation>Il semble y avoir des problèmes&#13;
lors de la suppression du niveau actuel !</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Ce client doit être recalculé.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Le mot de passe saisi est incorrect.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Cette fonction n'est pas encore implémentée !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Cette fonction désactive le recalcul automatique lorsqu'une ou plusieurs informations de pièce sont modifiées. Elle s'adresse aux utilisateurs de réseaux à bande passante et vitesse très limitées.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Cette fonction met à jour tous les rapports définis par le système.
&#13;Si vous avez modifié certains rapports système d'origine, ils peuvent reprendre leur forme d'origine.
&#13;Pour éviter cela à l'avenir, faites une copie du rapport système d'origine et placez-la dans le dossier utilisateur.
&#13;Apportez les modifications à cette copie et utilisez-la au besoin.
&#13;Voulez-vous quand même poursuivre la mise à jour des rapports système ?</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>C'est probablement la première fois que vous démarrez ce programme&#13;
avec cette base utilisateurs.&#13;
Si c'est le cas, l'ID utilisateur et le mot de passe sont probablement&#13;
&#13;
ID utilisateur : 9999&#13;
Mot de passe : %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Cette option règle toutes les propriétés du nettoyage des fenêtres de façon optimale pour ces activités. Ne l'activez que si le nettoyage des fenêtres est l'usage principal de Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Cela ne devrait pas être possible  (%1)</translation>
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
        <source>Thorough floor</source>
        <translation>Sol à fond</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Sol et inventaire à fond</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Sol ou inventaire à fond</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Sol ou inventaire à fond, séparés</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventaire à fond</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Inventaire à fond, sol léger</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Inventaire à fond, pas de sol</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Inventaire à fond, sol à fond</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>À fond</translation>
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
        <translation>Tableau des temps</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format de temps</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Temps par 2 semaines</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Temps par 3 semaines</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Temps par 4 semaines</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Temps par j. nett.</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Temps par jour de nettoyage</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Temps par semestre</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Temps par mois</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Temps par période</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Temps par trimestre</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Temps par semaine</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Temps par an</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Temps/coûts par &amp;2 semaines</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Temps/coûts par &amp;3 semaines</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Temps/coûts par &amp;4 semaines</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Temps/coûts par s&amp;emestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Temps/coûts par m&amp;ois</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Temps/coûts par &amp;période</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Temps/coûts par &amp;trimestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Temps/coûts par &amp;semaine</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Temps/coûts par &amp;an</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Temps/coûts par 2 semaines</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Temps/coûts par 3 semaines</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Temps/coûts par 4 semaines</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Temps/coûts par semestre</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Temps/coûts par mois</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Temps/coûts par période</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Temps/coûts par trimestre</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Temps/coûts par semaine</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Temps/coûts par an</translation>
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
        <source>Timer Behaviour.........</source>
        <translation>Comportement du minuteur.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Comportement du minuteur</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Astuces.........</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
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
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Vers la pièce :</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Code du jour</translation>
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
        <source>Transparent Rooms</source>
        <translation>Pièces transparentes</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Tri des textes de l'arborescence (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Données de temps par retouche</translation>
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
        <source>Turn OFF automatic recalculation</source>
        <translation>DÉSACTIVER le recalcul automatique</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type de curseur de dessin</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>L'ID UTILISATEUR N'EXISTE PAS.&#13;
Veuillez en choisir un autre....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d'écrire dans %1</translation>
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
        <translation>Annuler l'action</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d'unités</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Mettre à jour les champs de surface et de périmètre marqués (à partir des données de dessin)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Mettre à jour les champs de surface marqués (à partir des données de dessin)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Mettre à jour le champ de périmètre marqué (à partir des données de dessin)</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>Mettre à jour les rapports sys&amp;tème</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>La mise à jour a été téléchargée.&#13;
&#13;
Voulez-vous mettre à jour maintenant ?&#13;
&#13;
N'oubliez pas que le programme est actuellement installé dans&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Historique des mises à jour :</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Mettre à jour les rapports système ?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Utiliser "%1" comme client d'assistance à distance désormais ?</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Utiliser les noms de codes ISO définis</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Utiliser les noms de calques de symboles définis</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Utiliser les noms de contact alternatifs</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Utiliser les textes alternatifs de niveau d'ameublement</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Utiliser :  niveaux utilisés</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Calendrier utilisé</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Défini par l'utilisateur %1</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>ID utilisateur :</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Infos utilisateur</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>&amp;Options utilisateur ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Options par utilisateur</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Fichiers utilisateur</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Emplacement des fichiers utilisateur</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Emplacement des fichiers utilisateur :</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informations sur le chemin des fichiers utilisateur</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Index utilisateur :</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>L'utilisateur n'est PAS AUTORISÉ à modifier les données</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>L'utilisateur est déjà connecté, essayez-en un autre...&#13;
&#13;
Voulez-vous lancer l'opération 'Rechercher les utilisateurs inactifs' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Numéro d'utilisateur</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Sélection de l'utilisateur</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Valider (et sous-éléments)</translation>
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
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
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
        <source>Visibility Time</source>
        <translation>Temps d'affichage</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Graphiques DXF &amp;visibles</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Graphiques/images visibles</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Commentaires/notes de pièce visibles</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Symboles de pièce visibles</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Textes de pièce visibles</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Infos de planification hebdomadaire visibles</translation>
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
        <source>W.C.</source>
        <translation>N.V.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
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
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Avertissement ! (Enregistrement pas encore possible)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Avertissements.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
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
        <translation>Planification hebdomadaire</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Quels niveaux doivent être disponibles lors de la création d'éléments ?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Lors de la liaison d'un nouvel objet aux détails d'objet...</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Large (propriétés visibles sur l'écran de dessin)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Nettoyage des fenêtres</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Calcul du nettoyage des fenêtres.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Priorité du nettoyage des fenêtres</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Planification du travail :</translation>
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
        <source>Work&amp;plans</source>
        <translation>&amp;Plans de travail</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Surface de travail, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Coûts liés au plan de travail</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Temps de début et de fin des plans de travail</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>État de travail</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>L'état de travail prime sur l'info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>État de travail à Nouveau</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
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
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>Fichier XML dans un répertoire accessible à tous les utilisateurs de Kalvora</translation>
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
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à tou&amp;s</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Vous pouvez seulement consulter les données, pas enregistrer de modifications.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Vous ne pouvez pas exécuter cette opération&#13;
en mode édition !</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Vous avez installé une version plus récente du programme !</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Vous venez de modifier des réglages importants du client. Pour que les sommes de temps et de coûts soient correctes, le client doit être recalculé.&#13;
&#13;
Voulez-vous recalculer maintenant ?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Vous venez de créer un client. Certaines liaisons doivent être définies avant d'accéder aux modèles de base et de calculer le temps.&#13;
&#13;
Voulez-vous définir ces liaisons maintenant ?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Vous n'avez pas les droits d'accès pour modifier les données de niveau.</translation>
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
        <source>You have the latest released version of the program installed!</source>
        <translation>Vous avez installé la dernière version publiée du programme !</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Vous devez être sur l'onglet "Propriétés" pour effectuer cette action !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoom</translation>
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
        <translation>[Saisissez ici le texte à rechercher]</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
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
        <source>[Plantype %1]</source>
        <translation>[Type de plan %1]</translation>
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
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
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
</context>
</TS>
