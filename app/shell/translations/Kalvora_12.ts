<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Quantité : %1	Postes : %2	Postes+ : %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Suppression :   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Recalcul :   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Total : %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [Dépendance TP(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 objet(s) marqué(s)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (indépendant du type de plan)</translation>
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
        <source> [%1 items selected]</source>
        <translation> [%1 éléments sélectionnés]</translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> ver.</translation>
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
        <source>"%1" [Included]</source>
        <translation>« %1 » [inclus]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>« %1 » [non incl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" n'est pas un type de plan de ce client : saisissez un type de plan de 0 à 4 utilisé par le client.</translation>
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
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Pour continuer la mise à jour des rapports, appuyez sur Oui ; pour ignorer toutes les erreurs, sur Oui pour tout</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (aucun temps)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Temps estimé : %2    Temps restant : %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/s)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/s)      Temps total estimé :  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  départements</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  plans de travail</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Nombre : %2 Temps : %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 partie(s) de texte libre trouvée(s) et supprimée(s).</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 utilisateur(s) inactif(s) trouvé(s) et traité(s).</translation>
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
        <source>%1 department(s) corrected</source>
        <translation>%1 département(s) corrigé(s)</translation>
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
        <source>%1 m² per hour</source>
        <translation>%1 m² par heure</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/heure</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, période %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/heure</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norme</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1 :  (inchangé)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1 : %2 sommes %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1 : « %2 » n'est pas un nombre valide</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1 : « %2 » est inconnu</translation>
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
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Ajouter  ...</translation>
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
        <translation>A&amp;ctiver/désactiver le ou les calques sélectionnés</translation>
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
        <translation>&amp;Cadre activé/désactivé</translation>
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
        <source>&amp;Next Room</source>
        <translation>Pièce &amp;suivante</translation>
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
        <source>&amp;Pan Mode</source>
        <translation>&amp;Mode panoramique</translation>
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
        <source>&amp;Previous Room</source>
        <translation>Pièce &amp;précédente</translation>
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
        <source>&amp;Reset Calibration</source>
        <translation>Ré&amp;initialiser l'étalonnage</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Ré&amp;initialiser le point fixe</translation>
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
        <source>&amp;Room Info</source>
        <translation>&amp;Infos pièce</translation>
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
        <source>&amp;Set Calibration</source>
        <translation>Placer l'étalo&amp;nnage</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Placer le poi&amp;nt fixe</translation>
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
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Soustraire u&amp;ne surface</translation>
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
        <source>&amp;Zoom Mode</source>
        <translation>Mode &amp;zoom</translation>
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
        <translation>'Période %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Période 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Période 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Période 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Temps de nettoyage /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspection /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Machine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Autre travail, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Autre travail, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Autre travail, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Travaux extérieurs /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Insp. qualité /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Temps de service /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Temps technique /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Lavage fenêtres /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) éléments sélectionnés</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) éléments sélectionnés</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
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
        <source>(No Time)</source>
        <translation>(Aucun temps)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(À l'origine basé sur le temps)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Certains)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Noter, rechercher, vérifier &amp; corriger)</translation>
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
        <source>2 times a year</source>
        <translation>2 fois par an</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 fois par an</translation>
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
        <source>4 times a year</source>
        <translation>4 fois par an</translation>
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
        <source>6 times a year</source>
        <translation>6 fois par an</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Parcourir pour plus ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Utilisateur par défaut &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Aucun jeu de base affecté &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Aucune liaison &gt;&gt;</translation>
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
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Parcourir pour plus ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Surface de travail  /  temps de travail</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Une base de données du même nom existe déjà, essayez un autre nom.</translation>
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
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Une sélection spécifique (%1) est choisie comme filtre des données de grille affichées.&#13;
Voulez-vous nommer temporairement le dessin d'après la sélection (%2) ?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUTES</translation>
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
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>À propos de Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Niv. d'accès</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>N'accepter qu'une seule "pièce" dessinée par saisie.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Plage d'acceptation</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Acceptée</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Acceptée sans inspection</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Niveau d'accès</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Définition des niveaux d'accès</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Infos d'accès :</translation>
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
        <source>Access to online update:	Level 9</source>
        <translation>Accès à la mise à jour en ligne :	Niveau 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Terminé - aucun identifiant en conflit trouvé.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Selon la description de la norme DSF 2451, le profil de qualité
est trop bas pour le niveau d'hygiène du type de pièce hygiénique choisi.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Selon la description de la norme DSF 2451, le type de pièce hygiénique choisi
convient mieux à un autre profil de qualité.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Action......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Active %1</translation>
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
        <source>Active end date</source>
        <translation>Date de fin active</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Niveau actif</translation>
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
        <source>Actual period</source>
        <translation>Période actuelle</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Période actuelle, programme alternatif, ID</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Période actuelle, programme alternatif, nom</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Période actuelle, coût moyen journalier, base</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Période actuelle, coût moyen journalier, total</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Période actuelle, coût moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Période actuelle, temps moyen journalier, base</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Période actuelle, temps moyen journalier, total</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Période actuelle, temps moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Période actuelle, méthode normale 1, nom</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Période actuelle, méthode normale 1, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Période actuelle, méthode normale 2, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Période actuelle, méthode normale 2, nom</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Période actuelle, code de programme</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Période actuelle, programme, ID</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Période actuelle, programme, nom</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Période actuelle, méthode approfondie 1, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Période actuelle, méthode approfondie 1, nom</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Période actuelle, méthode approfondie 2, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Période actuelle, méthode approfondie 2, nom</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Période actuelle, méthode de retouche 1, nom</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Période actuelle, méthode de retouche 1, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Période actuelle, méthode de retouche 2, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Période actuelle, méthode de retouche 2, nom</translation>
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
        <translation>Ajouter des méthodes à plusieurs objets sélectionnés</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Ajouter une ligne de note à la sélection</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Ajouter des points de risque</translation>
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
        <source>Add changes to the database.</source>
        <translation>Ajouter les modifications à la base de données.</translation>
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
        <translation>Ajouter une méthode</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Ajouter des méthodes à plusieurs objets sélectionnés</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Ajouter un objet</translation>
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
        <translation>Ajout de pièce</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Infos supplémentaires</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Exigence supplémentaire</translation>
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
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <source>All </source>
        <translation>Tous </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Tous (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Tous (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Fichier image JPEG (*.jpg);;Fichier image JPEG (*.jpeg);;Bitmaps (*.bmp);;Icônes (*.ico);;Métafichiers améliorés (*.emf);;Métafichiers (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Tous les disponibles</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Toutes les périodes</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Tous les types de plan</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Entièrement attribué aux plans de travail.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Tout le travail disponible</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Toutes moy.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Toutes les données seront perdues, voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Tous les niveaux ?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Toutes les périodes</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Tous les types de plan</translation>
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
        <source>All types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Tous les types de travail</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Alloué : %1   Libre :%2</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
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
        <source>Alt. Pgm.</source>
        <translation>Prog. alt.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. ou pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Programme alt.</translation>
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
        <source>Alternate SQL User-DB Name</source>
        <translation>Nom alternatif de la base utilisateurs SQL</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Code de programme alternatif, période %1</translation>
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
        <source>Alternative level names</source>
        <translation>Noms de niveau alternatifs</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Toujours arrondir à l'inférieur</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Toujours arrondir à l'inférieur (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Toujours arrondir au supérieur</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Nombre de jours</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Nombre utilisé</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Une erreur s'est produite lors de la connexion à la source de données, avec le message :
&#13;%1
&#13;Appuyez sur OK pour vous connecter à une autre, ou sur Annuler pour quitter !</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Une erreur s'est produite lors de la connexion à la source de données, avec le message :
&#13;Il n'existe pas d'interface de données pour ce type de connexion.
&#13;Appuyez sur OK pour vous connecter à une autre, ou sur Annuler pour quitter !</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Une erreur s'est produite lors de l'ouverture de la base de données :
&#13;
&#13;%1
&#13;
&#13;Appuyez sur OK pour vous connecter à une autre, ou sur Annuler pour quitter !</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Il est temps de confirmer une dernière fois. Toutes les données seront perdues, voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Angle : %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Appliquer la correction aux informations suivantes</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Application des modifications ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de la fenêtre principale de "Kalvora" ?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Voulez-vous vraiment supprimer TOUS les réglages des fenêtres de la base de registre ?</translation>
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
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Voulez-vous vraiment changer le type de plan du plan de travail&#13;
du type de plan %1 au type %2</translation>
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
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil de périodes ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Voulez-vous vraiment supprimer cette adresse ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Voulez-vous vraiment supprimer ce calendrier ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément de plafond ?</translation>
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
        <translation>Voulez-vous vraiment supprimer cet élément de sol ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Voulez-vous vraiment supprimer ce groupe ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément d'inventaire ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Voulez-vous vraiment supprimer cette méthode ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Voulez-vous vraiment supprimer cet objet&#13;
et ses éléments associés ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément extérieur ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément de temps supplémentaire ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément non défini ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément de mur ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Voulez-vous vraiment supprimer cet élément de fenêtre ?</translation>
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
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Voulez-vous vraiment remettre les jours ouvrés de l'année affichée aux jours calendaires ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Voulez-vous vraiment réinitialiser l'ancrage du texte du ou des objets sélectionnés ?</translation>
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
        <translation>Voulez-vous vraiment créer des dessins de pièces &#13;
à partir du calque DXF :</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Voulez-vous vraiment recharger le fichier sélectionné ?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Voulez-vous vraiment changer la liaison du type de travail de toutes les méthodes sélectionnées ?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Voulez-vous vraiment modifier le rattachement au type de travail de tous les objets sélectionnés ?</translation>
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
        <source>Area Planning</source>
        <translation>Planification des surfaces</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Planification des surfaces / attribution du travail</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Colonnes surface et temps</translation>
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
        <source>Area based w/time</source>
        <translation>Par surface av. temps</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Surface brute</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Détails de surface</translation>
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
        <translation>Vue surface</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Surface+</translation>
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
        <source>Area-based time data</source>
        <translation>Données de temps par surface</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Surface/périmètre</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Surface/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Surface/prod./moy.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Surface/production</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Surface/production (moy. journ.)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Surface/trav.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Surface/trav./moy.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Surface/travail</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Surface/travail (moy. journ.)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Surface :</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Facteur basé sur la surface</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Curseur flèche</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Demander en cas de liaison non valide</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Attr. base</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Attr. retouche</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Affecter</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Attribuer le(s) plan(s) de travail sélectionné(s)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Affecter le symbole</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Attribuer au regroupement A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Attribuer au regroupement B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Attribuer le travail</translation>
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
        <source>Assign multiple symbols...</source>
        <translation>Affecter plusieurs symboles...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Affecter le profil de qualité :</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Attribuer les 'pièces' sélectionnées au plan de travail actif.</translation>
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
        <source>Assign serviceprofile:</source>
        <translation>Affecter le profil de service :</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Attribuer à tous les types d'objet/de travail</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Attribuer le travail</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Affecter le plan de travail :</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Travail attribué / planifié</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Étages de bâtiments attribués :</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Bâtiments attribués :</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Groupes de coûts attribués</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Surface totale des pièces attribuées :</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Périmètre total des pièces attribuées :</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Hauteur totale des pièces attribuées :</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Volume total des pièces attribuées :</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Surface murale totale des pièces attribuées :</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Attribué au total :</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Attribué avec temps :</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Travail attribué</translation>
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
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Attribution du "groupe de coûts %1" à des types de travail précis (type d'objet/de travail).
Clic gauche pour attribuer, clic droit pour retirer l'attribution.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Attribution du "groupe de coûts %1" à des types de travail précis (type d'objet/de travail).&#13;
Clic gauche pour attribuer, clic droit pour retirer l'attribution.</translation>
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
        <source>Assistants</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Au plus %1 éléments peuvent être cochés.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentification :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Créer automatiquement</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Inspection auto</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Somme automatique</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Index d'auto-incrément trouvés</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatique</translation>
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
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Accepter automatiquement l'écrasement d'un fichier déjà écrit  -  Attention ! </translation>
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
        <source>Automatic log-in activated...</source>
        <translation>Connexion automatique activée...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Placer automatiquement le PDF dans le dossier de documents du client, s'il existe. Sinon dans le dossier de base de données.</translation>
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
        <source>Automatically select new room after drawing</source>
        <translation>Sélectionner automatiquement la nouvelle pièce après le dessin</translation>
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
        <source>Available</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Temps moyen journ.</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Calcul moyen</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Coûts moyens journaliers</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Coût moyen journalier</translation>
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
        <source>Average daily production area</source>
        <translation>Surface de production quotidienne moyenne</translation>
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
        <source>Average daily working area</source>
        <translation>Surface de travail moyenne journalière</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Surface de travail moyenne journalière, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Surface de travail journalière moyenne, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Moy. %1/heure</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Moy. %1/norme</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Moy. active %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Moy. totale %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Temps moy. journ.</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Production moy.</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>En attente de résultats</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axes, grilles et repères</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d'arrière-plan</translation>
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
        <source>Basic round</source>
        <translation>Tournée de base</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>Modèles de &amp;base</translation>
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
        <source>Basis Models</source>
        <translation>Modèles de base</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Jeu de base</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Ratt. jeu de base</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Jeux de base</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Modèles de base</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Travail de base</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Travail de base/posté</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/retouche</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Représentation des données par surface du modèle de base.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Fichier de conversion des modèles de base :</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Représentation des données par objet du modèle de base.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Représentation simple des données du modèle de base.</translation>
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
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Comme le client a un ou plusieurs niveaux verrouillés, le calcul final est exécuté plusieurs fois pour obtenir un résultat précis.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Derrière</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Image bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L'image bitmap n'est pas valide</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Bât.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Bât.P.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Bât.P.+</translation>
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
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Les paramètres de fenêtre servent au modèle de base&#13;
et au modèle de base du lavage des fenêtres.&#13;
&#13;
Attention : ce paramètre influence les deux calculs.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Agence</translation>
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
        <source>Building Floors</source>
        <translation>Étages du bâtiment</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Groupe de bâtiments</translation>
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
        <source>Building Part</source>
        <translation>Partie de bâtiment</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Changements d'étage</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Changements d'étage (+ descente)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Étages du bâtiment</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Groupe de bâtiments</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Numéro du bâtiment</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Partie du bâtiment</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Changements de bâtiment</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Changements de bâtiment (+ retour)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Bâtiments, étages et pièces</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Mais DÉSACTIVÉ au niveau !</translation>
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
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Ignorer la vérification de l'application en cours d'exécution</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAO - axes, grilles et repères.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAO - en-têtes des types de grille</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>Dessin CAO</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>Dessin CAO :</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>Options CAO</translation>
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
        <translation>Options CAO (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>PLAFOND</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Détails de calcul et de dessin</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Calcul des paramètres cumulés...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Calcul des sommes cumulées...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Calcul des sommes cumulées... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcul des surfaces activé/désactivé (professionnel / brouillon)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calculer l'échelle</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calculer tous les éléments (inventaire, mur, etc.) comme éléments basés sur la surface (plus de surface = plus de temps)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Calculer les types de plan suivants</translation>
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
        <source>Calculate level when changed and saved.</source>
        <translation>Calculer le niveau une fois modifié et enregistré.</translation>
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
        <source>Calculate object as area-based</source>
        <translation>Calculer l'objet par surface</translation>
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
        <source>Calculation - Other</source>
        <translation>Calcul - autres</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Calcul - production</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Données de calcul</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Facteur de calcul</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Le calcul de la surface commune est ...</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Étalonnage : placez le 1er point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Étalonnage : placez le 2e point ... (sur le numériseur)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Impossible de déplacer le niveau sélectionné. Il a le même ID utilisateur qu'un autre sous "Nouveau parent".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Impossible d'insérer la référence de feuille !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Impossible de sauvegarder la base de données vers %1 : %2</translation>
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
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d'écrire %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Impossible d'écrire le fichier. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Verr. Maj : ACTIF</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Pla</translation>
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
        <source>Ceiling id</source>
        <translation>ID du plafond</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Méthode de plafond</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nom du plafond</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Types de plafond &amp; méthodes, y compris l'inventaire de plafond</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Position de cellule hors de la feuille : %1</translation>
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
        <source>Change Connection Info</source>
        <translation>Modifier les infos de liaison</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Changer de base de données clients</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Modifier les codes ISO</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Changer le mot de &amp;passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Changer la liaison du type de plan (attention)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Placer les onglets...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Changer le style des onglets en...</translation>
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
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Changer le type de travail (des objets sélectionnés)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Changer le type de travail (des méthodes sélectionnées)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Modifier l'arrière-plan</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Changer l'emplacement de la base de données clients</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Dossier des modifications :</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Modifier la police</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Changer la police...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Changer le format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Corriger les codes de programme incorrects ?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Modifier les noms</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Modifier les relations d'objets</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Changer ou créer une base de données clients</translation>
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
        <translation>Modifier l'index utilisateur</translation>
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
        <source>Change timeformat</source>
        <translation>Changer le format de temps</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Changer en ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Changer l'emplacement de la base de données utilisateurs</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Changer la valeur</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Modifications effectuées</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Des modifications influençant le calcul total ont été effectuées.&#13;
Recalculer le client ?</translation>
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
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>La modification des infos affectera tous les niveaux liés au client !&#13;
Est-ce correct ?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Vérifier les énumérateurs SQLOLEDB dans HKEY_CLASSES_ROOT</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Vérifier les index uniques</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Vérifier/corriger les "index uniques" des niveaux</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Vérification des données...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Vérification des index uniques</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Recherche de mises à jour sur le site.  Veuillez patienter...</translation>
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
        <translation>Choisissez comment traiter l'insertion de l'élément :</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Pér.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Pér.+</translation>
    </message>
    <message>
        <source>Circumf.</source>
        <translation>Périm.</translation>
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
        <source>Circumference based w/time</source>
        <translation>Par périmètre av. temps</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Jours nett.</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Jours nett., pér. act.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Jours nett., période 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Jours nett., période 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Jours nett., période 3</translation>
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
        <source>Cleaning technical supplementary percentage</source>
        <translation>Pourcentage supplémentaire technique de nettoyage</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Nettoyage, technique, machine</translation>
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
        <translation>Effacer toute la sélection</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Effacer les résultats de la recherche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Fermez Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Fermer le profil de numériseur sélectionné</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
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
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Largeur de colonne...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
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
        <source>Column count</source>
        <translation>Nombre de colonnes</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Nombre de colonnes...</translation>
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
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Nombre de décimales</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Fichiers séparés par des virgules (*.csv);;Tous les fichiers (*.*)</translation>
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
        <source>CommentField</source>
        <translation>Champ de commentaire</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Commentaires &amp; notes</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Commentaires et notes</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Calcul de la surface commune</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>La surface commune est calculée sur :</translation>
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
        <source>Connected levels:</source>
        <translation>Niveaux liés :</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propriétés de connexion</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Rattachements</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Liaisons entre les méthodes du modèle de base et le sol.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contact %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Types de contact</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Noms de contact</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Contactez le service produit et redémarrez le programme.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Onglet contacts visible ?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuer le &amp;dessin</translation>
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
        <source>Copy (and overwrite) doornumber</source>
        <translation>Copier (et écraser) le numéro de porte</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Copier les méthodes du type de plan %1</translation>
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
        <source>Copy Object Details From Workplan</source>
        <translation>Copier les détails des objets du plan de travail</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copier les types de plan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copier les détails d'objet du modèle de base sélectionné vers tous les modèles de base sélectionnés (dans cette vue).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Copier les détails des objets du plan de travail sélectionné vers tous les plans de travail sélectionnés (dans cette vue).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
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
        <source>Copy selected levels id to (door)number</source>
        <translation>Copier l'id des niveaux sélectionnés dans le numéro (de porte)</translation>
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
        <translation>Copie</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Copie de la base de données, cela peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>La copie des données du type de plan affectera tous les niveaux liés au client !&#13;
Est-ce correct ?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copie en cours... (Échap pour annuler)</translation>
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
        <translation>Correction</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Détails des coûts</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Groupes de coûts</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Coût horaire du « groupe de coûts %1 » du client actuel</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Coût par heure du "groupe de coûts %1" du département actuel</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Coût par heure du "groupe de coûts %1" du plan de travail actuel</translation>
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
        <source>Cost/hour</source>
        <translation>Coût/heure</translation>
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
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Coûts répartis par périodes, type d'objet et de travail</translation>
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
        <source>Create a new database</source>
        <translation>Créer une nouvelle base de données</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer un dossier</translation>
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
        <source>Created:</source>
        <translation>Créé :</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Créée : %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Création de pièces à partir du DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Création d'un nouveau dossier</translation>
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
        <translation>Contrôle de flux de sortie Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Facteur act.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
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
        <translation>Surface actuelle</translation>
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
        <source>Current date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Emplacement actuel :</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objet actuel</translation>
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
        <source>Current status</source>
        <translation>Statut actuel</translation>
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
        <source>Customer Bound</source>
        <translation>Lié au client</translation>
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
        <translation>Nom du client</translation>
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
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Dossier du client.&#13;
&#13;
[Clic gauche] Ouvrir le dossier pour voir les fichiers qu'il contient.&#13;
[Clic droit] Choisir le dossier des documents du client.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Recherche de client</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Il manque au client des liaisons nécessaires</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Le fichier d'informations de la base de données des clients n'existe pas !</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de données clients :
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Groupe de clients</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Numéro du client</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Partie du client</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Lié au client</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Noms de code ISO propres au client</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Noms de contact propres au client</translation>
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
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Dossier des images/photos du client.&#13;
&#13;
[Clic gauche] Ouvrir le dossier pour voir les fichiers qu'il contient.&#13;
[Clic droit] Choisir le dossier des images/photos du client.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Impossible de copier un fichier, réessayez.</translation>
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
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Date longue danoise</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Date courte danoise</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Assombrir les niveaux sélectionnés tant que la grille est active.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Réparation des données</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Connexion de données</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Connexion de données - choisissez une base de données clients...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Connexion de données - choisissez un serveur...</translation>
    </message>
    <message>
        <source>Data in directory:
&#13;#s#
&#13;
&#13;is from an older version of Kalvora.
&#13;The data will be updated to the required version.
&#13;
&#13;To prevent any errors from occuring, be sure that you have a backup of this data.
&#13;Do not continue before you are sure !!
&#13;
&#13;Kalvora will also try to create a backup,
&#13;The backup will be placed in
&#13;#d#
&#13;
&#13;BUT DO NOT USE THIS AS THE ONLY BACKUP !!
&#13;Brinlow disclaim any responsibility for any data loss
&#13;due to the update. You are doing these on your own responsibility!
&#13;
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</source>
        <translation>Les données du dossier :
&#13;#s#
&#13;
&#13;proviennent d'une version antérieure de Kalvora.
&#13;Elles seront mises à jour vers la version requise.
&#13;
&#13;Pour éviter toute erreur, assurez-vous d'avoir une sauvegarde de ces données.
&#13;Ne continuez pas avant d'en être sûr !!
&#13;
&#13;Kalvora essaiera aussi de créer une sauvegarde,
&#13;La sauvegarde sera placée dans
&#13;#d#
&#13;
&#13;MAIS NE L'UTILISEZ PAS COMME SEULE SAUVEGARDE !!
&#13;Brinlow décline toute responsabilité en cas de perte de données
&#13;due à la mise à jour. Vous agissez sous votre propre responsabilité !
&#13;
&#13;ASSUREZ-VOUS DONC D'AVOIR VOTRE PROPRE SAUVEGARDE AVANT DE CONTINUER !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Les données sont calculées comme données basées sur le m².</translation>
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
        <source>Database Dates</source>
        <translation>Dates de la base</translation>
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
        <source>Database management</source>
        <translation>Gestion des bases de données</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Options de la base de données</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Les bases de données d'autres serveurs ne peuvent pas être supprimées.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID de date  (ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Masque de date</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Date : #1   Temps : #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Jour(s)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Jours par an</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Jours par an</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Nombre décimal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Nombre décimal par défaut</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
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
        <source>Default &amp;Customer Options ...</source>
        <translation>Options &amp;client par défaut ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Options &amp;utilisateur par défaut ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste des polices par défaut</translation>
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
        <source>Default object-/worktypes</source>
        <translation>Types d'objet/de travail par défaut</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Textes par défaut des pièces</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Valeur sélectionnée par défaut :</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Attribution du travail par défaut</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Par défaut :</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Valeurs par défaut de cette page</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Valeurs par défaut de toutes les pages</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Défini dans le plan de travail</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Supprimer %1 dans %2 dossier(s) ?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Supprimer TOUTES les données de dessin de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Supprimer TOUS les fichiers trouvés</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Supprimer tous les réglages des fenêtres (position, etc.)</translation>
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
        <source>Delete Section</source>
        <translation>Supprimer la section</translation>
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
        <source>Delete connection to picture.</source>
        <translation>Supprimer la liaison à l'image.</translation>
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
        <source>Delete database(es)</source>
        <translation>Supprimer la ou les bases de données</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Supprimer les informations de texte libre</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Supprimer les liaisons non valides</translation>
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
        <source>Delete selected file</source>
        <translation>Supprimer le fichier sélectionné</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Supprimer la feuille</translation>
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
        <source>Delete user</source>
        <translation>Supprimer l'utilisateur</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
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
        <source>Deleting Marked Graphics</source>
        <translation>Suppression des graphiques marqués</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Supprimer l'objet ?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Suppression de la sélection</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Dép.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Dép. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Département %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Département A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Département A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Département A, nom</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Département B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Département B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Département B, nom</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Département C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Département C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Département C, nom</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Département D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Département D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Département D, nom</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Département E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Département E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Département E, nom</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Département F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Département F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Département F, nom</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Département G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Département G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Département G, nom</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Département H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Département H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Département H, nom</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Département I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Département I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Département I, nom</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Département J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Département J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Département J, nom</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Sélection du département</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Réglages des noms de type de département</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Ajout de département</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Rattachement au département</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Données de département</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Facteur de département</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Facteurs de département</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Pourcentage de département</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Coûts liés au département</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Département, type %1</translation>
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
        <translation>La description est identique au code de programme</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descriptions............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Enr. détail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Détails  [%1 marqués]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Options dév.</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Dé&amp;veloppeur</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Options pour développeurs</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Attention, différence !!
Le type de pièce hygiénique choisi diffère du réglage du modèle de base.

Double-cliquez pour reprendre les réglages du modèle de base.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Attention, différence !!
La fréquence diffère du réglage du profil de service.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Attention, différence !!
Le programme diffère du réglage du profil de service.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Attention, différence !!
Le profil de qualité diffère du réglage du profil de service.</translation>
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
        <translation>Réglages de digitaliseur</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensions (surface, etc.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Le dossier ou la base de données existe déjà !</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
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
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format d'affichage</translation>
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
        <source>Do NOT copy to locked levels!</source>
        <translation>NE PAS copier vers les niveaux verrouillés !</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>NE PAS recalculer les niveaux verrouillés !</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NE PAS rappeler sur les niveaux verrouillés !</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Ne lier aucune méthode automatiquement.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Effectuer la retouche std.</translation>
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
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Voulez-vous charger les réglages des descriptions courtes et longues &#13;
de fréquence depuis vos réglages standard ?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Voulez-vous recalculer la ou les surfaces du ou des objets marqués ?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Voulez-vous réinitialiser le mot de passe de l'utilisateur sélectionné ?
&#13;Le mot de passe sera %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Voulez-vous lancer l'opération 'Rechercher les utilisateurs inactifs' ?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Télécharger ...</translation>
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
        <source>Don't include methods</source>
        <translation>Ne pas inclure de méthodes</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Ne pas recalculer</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Ne pas exécuter la sélection</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Ne pas enregistrer les informations de catégorie.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Ne pas enregistrer les modifications.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Ne pas enregistrer l'objet</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Ne pas enregistrer les informations de temps supplémentaire.</translation>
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
        <source>Don't use any trim calculation on customer</source>
        <translation>N'utiliser aucun calcul de retouche pour le client</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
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
        <translation>Doublons trouvés dans les données de points de risque NIR de l'inspection - ils seront supprimés avant l'import !</translation>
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
        <source>Drawing format</source>
        <translation>Format de dessin</translation>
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
        <source>Drawing related text</source>
        <translation>Texte lié au dessin</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Dessin(s) présent(s)</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Dessin/légende</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Dessiné</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exporter vers E&amp;xcel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>ERREUR ! - Colonne déjà utilisée !</translation>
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
        <source>Edit Instructions</source>
        <translation>Modifier les instructions</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Modifier le profil de périodes </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Modifier la section</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Modifier la feuille</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Modifier la grille</translation>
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
        <translation>Modifier la feuille</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Chaîne vide</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Permettre de changer le "Type de saisie"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Activer la compression pour des fichiers plus petits (prend du temps)</translation>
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
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Calcul final</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Calcul final   (%1  %2)  [type de plan actif]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Facteur de calcul final</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Un facteur de calcul final existe pour ce type de plan,&#13;
mais il est désactivé.&#13;
&#13;
Cliquez pour réactiver ce facteur.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Un facteur de calcul final existe pour ce type de plan.&#13;
Cliquez pour désactiver ce facteur.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Date longue anglaise</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Date courte anglaise</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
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
        <source>Error accessing data set</source>
        <translation>Erreur d'accès au jeu de données</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Erreur lors de l'attribution des données</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Erreur lors du calcul des temps du département</translation>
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
        <source>Error completing job</source>
        <translation>Erreur lors de l'achèvement de la tâche</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Erreur lors de la création du dossier !</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Erreur lors de la destruction de toutes les listes</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Erreur de recherche du schéma des niveaux d'échantillon</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Erreur d'importation.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Erreur dans l'info programme !!!!</translation>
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
        <source>Error in size selection</source>
        <translation>Erreur dans le choix de la taille</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Erreur de zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Infos sur l'erreur...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Erreur lors du chargement des données, avec le message :</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Erreur de chargement de la liste !</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Erreur de lecture du dessin avec le message :</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Erreur lors du recalcul des niveaux.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Erreur lors du recalcul des plans de travail.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Erreur lors de l'enregistrement des temps</translation>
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
        <source>Error updating Area totals</source>
        <translation>Erreur lors de la mise à jour des totaux de surface</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Erreur lors de la mise à jour du rapport %1
&#13;Message d'erreur : </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Erreur lors de la mise à jour des rapports système !
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Erreur !!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Erreurs trouvées</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Erreurs trouvées et corrigées</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Planification régulière, tous</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Planification régulière, sélection</translation>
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
        <source>Ex</source>
        <translation>Exp</translation>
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
        <source>Expires at:</source>
        <translation>Expire le :</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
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
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Résultat d'inspection exporté en CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Dessins externes</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Dessins externes ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormats</translation>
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
        <source>Facsimile</source>
        <translation>Télécopie</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Facteur pour les objets de plafond calculés.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Facteur pour les objets de sol calculés.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Facteur pour les objets d'inventaire calculés.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Facteur pour les objets extérieurs calculés.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Facteur pour le temps supplémentaire calculé.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Facteur pour les objets de mur calculés.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Facteur pour les objets de fenêtre calculés.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Infos facteurs</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Informations sur les facteurs</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Facteurs</translation>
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
        <translation>Faux</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Champ '%1' introuvable</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Version du fichier : </translation>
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
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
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
        <source>Find Customer...</source>
        <translation>Rechercher un client...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Rechercher le pr&amp;emier</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Rechercher les utilisateurs inactifs...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Rechercher les pièces associées à la section marquée</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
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
        <source>Finish</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corriger les problèmes d'"ID unique" du client</translation>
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
        <source>Flat Buttons</source>
        <translation>Boutons plats</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Inverser les couleurs d'arrière-plan et de premier plan</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Sol</translation>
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
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Sol et méthode de sol</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Groupe d'étages</translation>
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
        <source>Floor Part</source>
        <translation>Partie d'étage</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Jeu de sol</translation>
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
        <source>Floor group</source>
        <translation>Groupe de sols</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>ID du sol</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Infos sol</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Onglet infos sol visible ?</translation>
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
        <source>Floor name</source>
        <translation>Nom du sol</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Numéro d'étage</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Partie du sol</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Type de sol</translation>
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
        <source>Floor type name</source>
        <translation>Nom du type de sol</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Types de sol</translation>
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
        <source>Floors</source>
        <translation>Étages</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Relation du type de sol avec les pièces !</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Contrôle de flux</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Ét.P.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Ét.P.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Lien de dossier</translation>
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
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Changer la taille de police (sommes de planification)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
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
        <source>For Period(s)</source>
        <translation>Pour la ou les périodes</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Par exemple si un dessin est supprimé et que la pièce est supprimée ensuite.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>Pour période(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Le programme doit être redémarré pour que la modification prenne effet</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forcer la modification de l'"ID unique" des niveaux sélectionnés</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Infos facteurs</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formule...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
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
        <source>Frame...</source>
        <translation>Cadre...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Temps libre</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Tâches libres du plan de travail.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre :</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>&amp;Tableau des fréquences</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Profils de fréq./retouche</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Profil fréq.</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Facteur fréq./code prog.</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>ID de fréquence %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>&amp;Tableau des fréquences ...</translation>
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
        <source>Frequency ceiling id</source>
        <translation>Fréquence du plafond, ID</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Fréquence du plafond, nom</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Fréquence du sol, ID</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Fréquence du sol, nom</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Fréquence de l'inventaire, ID</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Fréquence de l'inventaire, nom</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Fréquence de l'extérieur, ID</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Fréquence de l'extérieur, nom</translation>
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
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Profils de fréquence des objets/méthodes définis localement dans le plan de travail</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Fréquence du temps supplémentaire, ID</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Fréquence du temps supplémentaire, nom</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Textes de fréquence</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Fréquence des murs, ID</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Fréquence des murs, nom</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Fréquence des fenêtres, ID</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Fréquence des fenêtres, nom</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Profil de fréquence</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Profils de fréquence</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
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
        <source>From Workplan:</source>
        <translation>Du plan de travail :</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Depuis la position actuelle</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>À partir de la fréquence :</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>D'un autre utilisateur</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Depuis le type de plan</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Depuis le haut</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/heure</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Complet - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Accès complet - modifiable</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Entièrement meublé</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Appel de fonction</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Ameublement</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Non meublé</translation>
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
        <source>Furnish levels</source>
        <translation>Niveaux d'ameublement</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Futur</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1 :  Type d'invité %1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Obtenir un profil de numériseur standard</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Reprendre les textes par défaut</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Reprendre les textes définis par défaut.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Prise en main (&amp;guide rapide) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Fréquence globale</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Modification globale</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Aller à un dossier</translation>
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
        <translation>Propriétés des graphiques</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
        <source>Grids</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Groupe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Groupe B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Élément de groupe</translation>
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
        <source>Grouping A: %1</source>
        <translation>Regroupement A : %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Regroupement B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Regroupement B : %1</translation>
    </message>
    <message>
        <source>Grp.A</source>
        <translation>Grp.A</translation>
    </message>
    <message>
        <source>Grp.B</source>
        <translation>Grp.B</translation>
    </message>
    <message>
        <source>Guest %1</source>
        <translation>Invité %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>H+</translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>H:M:&amp;S</translation>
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
        <translation>A une ou plusieurs inspections actives rattachées.&#13;
S'il s'agit d'une copie de la base de données d'origine, choisissez "Non" pour conserver les fichiers d'inspection...&#13;
&#13;
Supprimer les fichiers d'inspection actifs ?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>En-tête</translation>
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
        <source>Height based</source>
        <translation>Par hauteur</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Par hauteur av. temps</translation>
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
        <translation>Index de l'aide</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Inspection masquée</translation>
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
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Masquer l'info de sous-type à l'impression du plan</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Ligne d'aide et d'information</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Page d'acc&amp;ueil ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <source>How many levels should be visible</source>
        <translation>Nombre de niveaux visibles</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>H - heures</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Niveau d'hygiène</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Niveau d'hygiène</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Niveaux d'hygiène</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>TP hyg.</translation>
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
        <source>Hygienic Roomtypes</source>
        <translation>Types de pièce hygiénique</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>ID du type de pièce hygiénique</translation>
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
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Par sécurité, je vous le redemande. Toutes les données seront perdues, voulez-vous vraiment supprimer ?</translation>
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
        <source>ID:</source>
        <translation>ID :</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTAIRE</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>Codes ISO...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>Définitions ISO</translation>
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
        <source>ISO codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>Code(s) ISO présent(s)</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>Codes ISO</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>Code ISO</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>Code ISO %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>Noms de code ISO</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>Codes ISO</translation>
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
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Si l'effet de fondu (fading) ralentit Kalvora, désactivez-le ici.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Pas tous ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Lien du dossier d'images</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Image(s) présente(s)</translation>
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
        <translation>Système impérial (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importer les détails des objets du modèle de base</translation>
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
        <source>Import Database Options...</source>
        <translation>Importer les options de la base de données...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importer les rapports Paradox</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importer les données Paradox...</translation>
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
        <source>Import System Options...</source>
        <translation>Importer les options système...</translation>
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
        <source>Import User Options...</source>
        <translation>Importer les options utilisateur...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importer les détails des objets du plan de travail</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importer les options de la base de données</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importer les données système ?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importer les options système</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importer une feuille système...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Import des lignes de %1</translation>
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
        <translation>Devant</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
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
        <source>Inactive level</source>
        <translation>Niveau inactif</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Inclure les méthodes 'standard'</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Inclure toutes les méthodes</translation>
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
        <source>Include methods (on create)</source>
        <translation>Inclure les méthodes (à la création)</translation>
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
        <translation>N'inclure que les groupes de pièces, pièces et parties de pièces dans le résultat.</translation>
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
        <translation>Inclure le plan de travail</translation>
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
        <source>Increase/decrease with 1</source>
        <translation>Augmenter/diminuer de 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Augmenter/diminuer de 10</translation>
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
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Infos :</translation>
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
        <translation>Information !</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information :</translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Init.</translation>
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
        <translation>Plage de saisie</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Type de saisie</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Indiquez une destination</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Saisir un chemin direct vers une base de données</translation>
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
        <source>Input path</source>
        <translation>Saisir le chemin</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Saisissez le nom alternatif de la base utilisateurs SQL :</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Type de saisie</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Insérer une formule personnelle</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Insérer un champ de résultat</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Saisissez le nom du serveur où se trouve Microsoft SQL Server.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Règles d'insertion</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Insertion en cours... (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.nett.</translation>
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
        <source>Inspection Results</source>
        <translation>Résultats d'inspection</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Résultats d'inspection, acceptée/refusée</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspection nettoyage</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Sélection d'inspection</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspection (nettoyage)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Fichier d'inspection envoyé avec succès</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspections</translation>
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
        <source>Inspectors</source>
        <translation>Inspecteurs</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Liste d'instructions</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instructions présentes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement d'entier</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>ID interne =</translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv</translation>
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
        <translation>Argument non valide pour l'encodage de date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour l'encodage de temps</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Conversion de type de classe non valide</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Liaison non valide</translation>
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
        <source>Invalid name for a database, try another name.</source>
        <translation>Nom de base de données non valide, essayez un autre nom.</translation>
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
        <source>Inventory id</source>
        <translation>ID de l'inventaire</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Méthode d'inventaire</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nom de l'inventaire</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objets d'inventaire, méthodes, modèles de fréquence et fréquences.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inverser la sélection (&amp;pièces seulement)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Recherche inversée (contraire des critères de recherche)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investissement</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investissement...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investissements</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Adresse de facturation</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/heure</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Émis le :</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Impossible d'affecter l'inactivité par le type de grille sélectionné.&#13;
Choisissez l'état d'activité comme type de grille pour cette affectation.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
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
        <source>Joint programcode</source>
        <translation>Code de programme commun</translation>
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
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - connexion SQL Server</translation>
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
        <source>Key Planning Setup</source>
        <translation>Configuration de la planification par clé</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Infos clés</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Planification par clé, tous</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Planification par clé, sélection</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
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
        <source>Large panes</source>
        <translation>Grands carreaux</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Grandes vitres</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Dernière modification :</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Dernière modification : %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Dernier départ connu</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom de famille</translation>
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
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Erreur de longueur !</translation>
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
        <source>Level %1</source>
        <translation>Niveau %1</translation>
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
        <translation>Noms des niveaux</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Type de niveau</translation>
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
        <source>Level factor</source>
        <translation>Facteur de niveau</translation>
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
        <source>Level sum with IDX</source>
        <translation>Somme du niveau avec IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Niveau avec IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Type de niveau :</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Niveaux recalculés.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Léger - 1</translation>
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
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Accès limité - lecture seule</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Références de lien</translation>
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
        <source>Load from file...</source>
        <translation>Charger depuis un fichier...</translation>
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
        <translation>Charger un profil de recherche rapide enregistré auparavant.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Charger un profil d'affichage enregistré auparavant.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Charger une liste de recherche</translation>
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
        <source>Loading users frequency texts...</source>
        <translation>Chargement des textes de fréquence de l'utilisateur...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Chargement :</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Définie localement</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Fréquence locale</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Sites (clients)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Verrouiller / déverrouiller le changement de type d'authentification</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Verrouiller tous les coûts à la valeur actuelle (pas de mise à jour automatique)</translation>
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
        <translation>Journal</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Connexion à ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>ID long</translation>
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
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Rendre les pièces transparentes (activé/désactivé)&#13;
Cette fonction est particulièrement utile pour travailler avec les graphiques de niveau.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Copie des fichiers de #s# vers #d# et mise à jour de la base de données sélectionnée...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Sélectionner manuellement la base de données clients...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Modifier manuellement le nom du fichier avant de générer le PDF</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Données de temps saisies manuellement pour un ou plusieurs niveaux d'ameublement.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Sélectionner manuellement une base de données des utilisateurs</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Marquer comme champ de résultat...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Masque...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Matériel...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériels</translation>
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
        <source>Measure length (Ruler)</source>
        <translation>Mesurer la longueur (règle)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Unité de mesure :</translation>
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
        <source>Menu</source>
        <translation>Menu</translation>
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
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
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
        <source>Min - Minutes</source>
        <translation>Min - minutes</translation>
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
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Index d'auto-incrément manquant (réparé)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Index d'auto-incrément manquant (non modifiable)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Client manquant</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>La mise en page ou le dessin de rapport manque</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Données de modèle :</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Données du modèle</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modifier - Le fichier peut être modifié dans un logiciel d'écriture PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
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
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Survol de la souris</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Déplacer les graphiques D&amp;XF</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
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
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Placer derrière le dessin</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Placer devant le dessin</translation>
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
        <translation>Monter</translation>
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
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;us</translation>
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
        <source>NIR Hygiene Profile(s)</source>
        <translation>Profil d'hygiène NIR (un ou plusieurs)</translation>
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
        <translation>Salissures NIR</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>Impureté NIR</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>Profil NIR primaire</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>Profil NIR</translation>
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
        <source>NIR Profiles</source>
        <translation>Profils NIR</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>Point de risque NIR</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Points à risque NIR</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>Informations sur l'état des pièces NIR</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>Profil NIR secondaire</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>Profil NIR tertiaire</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>PAS %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>PAS %1 - %2</translation>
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
        <translation>Nom sur le rapport</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Nom/court</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroit</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nouvelles données importées</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nouvelle police</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Nouveau profil de périodes</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nouvelle section</translation>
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
        <translation>Nouvelle surface</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>La nouvelle longueur calculée doit être comprise entre 10 et 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Nouveau départ</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Informations sur le nouvel utilisateur</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Suivant : %1</translation>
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
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Niveau suivant    [MAJ+] Élément du niveau suivant sélectionné auparavant  (%1)</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sans alignement</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Aucun code ISO</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Aucune image</translation>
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
        <source>No drawing(s)</source>
        <translation>Aucun dessin</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Aucun impact</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Aucune inspection</translation>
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
        <source>No lazy user(s) were found</source>
        <translation>Aucun utilisateur inactif trouvé</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Aucune nouvelle mise à jour du programme disponible !</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Aucun type de plan</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Pas de recalcul</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Aucune pièce n'a pu être créée : choisissez dans l'arbre le niveau sous lequel les pièces se placent.</translation>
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
        <source>No. of windows</source>
        <translation>Nombre de fenêtres</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Infos de texte non spécifiques</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Pièces non regroupées</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Date courte nordique</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Temps normal</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Temps normé</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norme</translation>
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
        <source>Normal floor</source>
        <translation>Sol normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Meublé normalement</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventaire normal</translation>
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
        <source>Normal size windowspanes</source>
        <translation>Vitres normales</translation>
    </message>
    <message>
        <source>Normal-1</source>
        <translation>Normal-1</translation>
    </message>
    <message>
        <source>Normal-2</source>
        <translation>Normal-2</translation>
    </message>
    <message>
        <source>Norwegian long date</source>
        <translation>Date longue norvégienne</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Date courte norvégienne</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Non inspectée</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Non commencée</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Non commencée, annulée</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Pas une cellule : %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Toutes les commandes n'ont pas pu être exécutées.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Non compté à ce point</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Ce n'est pas la police par défaut !</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Non dessiné</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Non implémenté !</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Non arrondi</translation>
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
        <source>NoteField</source>
        <translation>Champ de note</translation>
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
        <source>Nothing</source>
        <translation>Rien</translation>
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
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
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
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>EXTÉRIEUR</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jets</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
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
        <translation>Objet / méthode</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Détails de l'objet</translation>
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
        <source>Object details</source>
        <translation>Détails des objets</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nom de l'objet :</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Sélection d'objet</translation>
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
        <translation>Type d'objet</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Type d'objet/de travail</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Type d'objet/de travail :</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Représentation des données basée sur les objets.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>ID du type d'objet entre objets et jeux d'objets.</translation>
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
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>À la création d'un client, suggérer les relations de données</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Un à la fois (pas en même temps)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Des facteurs de correction du calcul final ont été ajoutés à un ou plusieurs types de plan.&#13;
Ce calcul ne donnera donc pas de données de temps et de coût utiles.&#13;
Vous pouvez tout de même lancer le recalcul en appuyant à nouveau sur le bouton [START],&#13;
mais tenez compte de la variation du résultat.&#13;
&#13;
Appuyez à nouveau sur le bouton [START] pour lancer le recalcul.</translation>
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
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Uniquement avec temps</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <source>Open selected database</source>
        <translation>Ouvrir la base de données sélectionnée</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Ouverture de la base de données</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Ouvre la fenêtre d'aperçu avant impression</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>L'opération 'Rechercher les utilisateurs inactifs' a été interrompue.</translation>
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
        <translation>Les opérations à fréquence quotidienne sont exécutées dans ces périodes</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Créée</translation>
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
        <source>Ordinary</source>
        <translation>Ordinaires</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID de l'organisation :</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Orig.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>À l'origine basé sur le temps</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Autres méthodes</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Autres options.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Autre échelle</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Autre trav.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Autre trav.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Autre trav.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Autre couleur....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Autres facteurs de rattachement</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Réglages d'autres clients</translation>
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
        <source>Other limitations</source>
        <translation>Autres restrictions</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Autres méth.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Autres programmes :</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Autre travail, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Autre travail, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Autre travail, t.3</translation>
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
        <source>Out</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ext.</translation>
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
        <source>Outdoor id</source>
        <translation>ID de l'extérieur</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Méthode extérieure</translation>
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
        <translation>En dehors (pas entre)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Plus de %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Au-dessus de :</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Propre [%1]</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Temps/coûts propres</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Temps propre :</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Propre :</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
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
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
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
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMER L'ÉCRAN : %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Compacter les tables de la base et supprimer les anciens index</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Compacter la base de données marquée</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Compactage des tables et mise à jour des index</translation>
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
        <translation>Vitre(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Vitre(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Vitre(S)</translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Paramètre %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Paramètre 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Paramètre 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Textes des paramètres et valeurs standard</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Textes et valeurs des paramètres</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Partiellement attribué aux plans de travail.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Tâches partiellement libres du plan de travail.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Tâches partiellement planifiées.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Tâches partiellement sélectionnées.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
        <source>Paste</source>
        <translation>Coller</translation>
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
        <source>Pause Sync</source>
        <translation>Suspendre la synchronisation</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Pér.1,2+gr. nett.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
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
        <source>Period 1 + trim</source>
        <translation>Période 1 + retouche</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programmes de la période 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Période 1 retouche</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Période 1, programme alternatif, ID</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Période 1, programme alternatif, nom</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Période 1, coût moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Période 1, coût moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Période 1, coût moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Période 1, temps moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Période 1, temps moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Période 1, temps moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Période 1, méthode normale 1, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Période 1, méthode normale 1, nom</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Période 1, méthode normale 2, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Période 1, méthode normale 2, nom</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Période 1, code de programme</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Période 1, programme, ID</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Période 1, programme, nom</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Période 1, méthode approfondie 1, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Période 1, méthode approfondie 1, nom</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Période 1, méthode approfondie 2, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Période 1, méthode approfondie 2, nom</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Période 1 retouche</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Période 1, méthode de retouche 1, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Période 1, méthode de retouche 1, nom</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Période 1, méthode de retouche 2, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Période 1, méthode de retouche 2, nom</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Période 1, retouche</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Période 2 + retouche</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programmes de la période 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Période 2 retouche</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Période 2, programme alternatif, ID</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Période 2, programme alternatif, nom</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Période 2, coût moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Période 2, coût moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Période 2, coût moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Période 2, temps moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Période 2, temps moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Période 2, temps moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Période 2, méthode normale 1, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Période 2, méthode normale 1, nom</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Période 2, méthode normale 2, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Période 2, méthode normale 2, nom</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Période 2, code de programme</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Période 2, programme, ID</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Période 2, programme, nom</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Période 2, méthode approfondie 1, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Période 2, méthode approfondie 1, nom</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Période 2, méthode approfondie 2, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Période 2, méthode approfondie 2, nom</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Période 2 retouche</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Période 2, méthode de retouche 1, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Période 2, méthode de retouche 1, nom</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Période 2, méthode de retouche 2, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Période 2, méthode de retouche 2, nom</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Période 2, retouche</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Période 3 + retouche</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programmes de la période 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Période 3 retouche</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Période 3, programme alternatif, ID</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Période 3, programme alternatif, nom</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Période 3, coût moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Période 3, coût moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Période 3, coût moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Période 3, temps moyen journalier, base</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Période 3, temps moyen journalier, total</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Période 3, temps moyen journalier, retouche</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Période 3, méthode normale 1, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Période 3, méthode normale 1, nom</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Période 3, méthode normale 2, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Période 3, méthode normale 2, nom</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Période 3, code de programme</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Période 3, programme, ID</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Période 3, programme, nom</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Période 3, méthode approfondie 1, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Période 3, méthode approfondie 1, nom</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Période 3, méthode approfondie 2, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Période 3, méthode approfondie 2, nom</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Période 3 retouche</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Période 3, méthode de retouche 1, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Période 3, méthode de retouche 1, nom</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Période 3, méthode de retouche 2, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Période 3, méthode de retouche 2, nom</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Période 3, retouche</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Période de validité</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Profil de périodes</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Type de période</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Facteurs liés à la période</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Définition des périodes</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Facteur de période</translation>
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
        <source>Period type</source>
        <translation>Type de période</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Périodique</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Périodique
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Périodique
2</translation>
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
        <source>Periodic 1 average daily cost</source>
        <translation>Périodique 1, coût moyen journalier</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Périodique 1, temps moyen journalier</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Méth. périodique 1</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Périodique 1, méthode 1, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Périodique 1, méthode 1, nom</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Périodique 1, méthode 2, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Périodique 1, méthode 2, nom</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Périodique 1, 2 &amp;&amp; grand nettoyage</translation>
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
        <source>Periodic 2 Work</source>
        <translation>Travail périodique 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Périodique 2, coût moyen journalier</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Périodique 2, temps moyen journalier</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Méth. périodique 2</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Périodique 2, méthode 1, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Périodique 2, méthode 1, nom</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Périodique 2, méthode 2, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Périodique 2, méthode 2, nom</translation>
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
        <translation>Périodique/grand nettoyage</translation>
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
        <translation>Type de période</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>% suppl. pers.</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personnel/groupes</translation>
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
        <source>Pgm</source>
        <translation>Pgm</translation>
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
        <translation>Codes pgm.</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Mémoire physique disponible pour Windows :</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Mémoire physique :</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Caractéristiques physiques</translation>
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
        <translation>Image</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Placées en premier (avant les pièces regroupées)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Placées en dernier (après les pièces regroupées)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID du plan</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Type de plan %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Type de plan</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Noms par type de plan</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Types de plan</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Tâches planifiées.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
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
        <source>Plantype</source>
        <translation>Type de plan</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Type de plan %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Attribution du type de plan</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Type de plan :</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Types de plan : 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Infos plateforme :</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Saisissez et confirmez le mot de passe</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Saisissez le mot de passe actuel</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Attention : ces réglages reviennent à leur&#13;
état d'origine au redémarrage du programme.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Attention : vous avez sélectionné des clients qui utilisent des jeux de base différents et, comme la plupart des éléments de recherche (modèles de base, profils de service, etc.) utilisent l'ID comme critère, ils peuvent entrer en conflit !</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Saisissez l'ID et le mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Saisissez la taille "réelle" d'une partie des graphiques du niveau,&#13;
puis désignez-la à l'écran (gauche/droite ou haut/bas)</translation>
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
        <source>Please input the direct path for a database:</source>
        <translation>Veuillez saisir le chemin direct vers une base de données :</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Attention : un ou plusieurs des clients sélectionnés ont un ou plusieurs facteurs de calcul final actifs.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Attention : le client sélectionné a un ou plusieurs facteurs de calcul final actifs.   Cliquez ici pour ouvrir le « Calcul final ».</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Attention : ces modifications sont globales et touchent d'autres plans de travail, pièces, modèles de base et les données qui les utilisent...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Cliquez sur le bouton "Réparer" pour réparer la base de données sélectionnée avec les options choisies.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Lisez le résultat de la réparation dans ce journal</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Veuillez réduire le nombre pour pouvoir sélectionner des informations supplémentaires.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Veuillez choisir un chemin de base de données valide.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Veuillez sélectionner une base de données des utilisateurs ou une base de données des clients.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Veuillez sélectionner une ou plusieurs options à vérifier/corriger pendant la réparation de la base de données des clients.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Veuillez patienter pendant le chargement
et le développement des données.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Veuillez patienter... comptage...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Pointez une ligne avec la souris et appuyez sur le bouton du curseur qui doit l'exécuter.</translation>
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
        <source>Post Adress</source>
        <translation>Adresse postale</translation>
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
        <source>Present</source>
        <translation>Présent</translation>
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
        <source>Preview Basis set</source>
        <translation>Aperçu du jeu de base</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Précédent : %1</translation>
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
        <source>Primary</source>
        <translation>Primaire</translation>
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
        <translation>Imprimer la section (en PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimer les éléments de liste sélectionnés dans des fichiers PDF distincts</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimable - Le fichier PDF peut être imprimé.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Imprimée avant l'inspection</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Résultat d'inspection imprimé</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Imprimé avec Kalvora, ver. # de Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l'imprimante</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime les dessins</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Code prioritaire, période actuelle</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Code prioritaire, période 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Code prioritaire, période 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Code prioritaire, période 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Priorisation de tâche(s)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Tâche de priorité 1</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Tâche de priorité 2</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Tâche de priorité 3</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Fichier de traduction du domaine</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problèmes avec le chemin de base de données sélectionné.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.moy.</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Version du produit : </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Version du produit : %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Product.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Surface de production</translation>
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
        <source>Production, area/hour</source>
        <translation>Production, surface/heure</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Production, surface/heure (moyenne journalière)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Production, m²/heure</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Production, m²/heure (moyenne journalière)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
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
        <source>Program Info</source>
        <translation>Infos programme</translation>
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
        <source>Program code, period %1</source>
        <translation>Code de programme, période %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Clé de programme</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Clé de programme - durée de la période : %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Emplacement du programme :</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Texte du programme, période %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Type de programme</translation>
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
        <source>Programcodes</source>
        <translation>Codes de programme</translation>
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
        <source>Programcodes, Period %1</source>
        <translation>Codes de programme, période %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Fichiers du programme :</translation>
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
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Dispos&amp;ition des propriétés ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Disposition des propriétés</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>La disposition des propriétés est trop volumineuse</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Liste des propriétés</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Insp.qual.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Profil qual.</translation>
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
        <source>Quality Level</source>
        <translation>Niveau de qualité</translation>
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
        <source>Quality inspec.</source>
        <translation>Insp. qualité</translation>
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
        <source>Quality profile connection</source>
        <translation>Liaison de profil de qualité</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>ID du profil de qualité</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Nom du profil de qualité</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Profils de qualité</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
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
        <translation>INVERSER - l'acceptation est hors de la plage choisie</translation>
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
        <translation>Plage</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Lire vers un fichier</translation>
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
        <source>Reading ... %1</source>
        <translation>Lecture ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>La reconstruction a échoué.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>La reconstruction a réussi.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Reconstruction :</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Reconstruction</translation>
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
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Recalculer/calibrer plusieurs fois pour un calcul précis, en gardant les valeurs actuelles des niveaux verrouillés.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Recalculer   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Recalculer (%1 clients)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalculer le &amp;niveau actuel ...</translation>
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
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalculer la surface à partir des données de dessin de la ou des pièces sélectionnées</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Recalcul du client %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Recalcul du client %1/%2 - IGNORÉ (aucun type de plan sélectionné)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalculer depuis la CAO</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalculer le niveau lors de l'affectation/du retrait</translation>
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
        <source>Recalculating 	%1: %2</source>
        <translation>Recalcul de 	%1 : %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Recalcul de %1 : %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Fonction de recalcul</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Boucle de recalcul terminée (%1)</translation>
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
        <translation>Rappeler les valeurs par défaut</translation>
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
        <source>Recent/Present</source>
        <translation>Récents/actuels</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Bases de données des clients récemment sélectionnées</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Réduite</translation>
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
        <source>Refresh Interval</source>
        <translation>Intervalle d'actualisation</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Intervalle d'actualisation (0 : les infos ne sont PAS envoyées aux autres utilisateurs)</translation>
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
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barre d'actualisation/d'actions. Activez/désactivez-la en cliquant dessus ou modifiez les réglages dans les options utilisateur.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Concernant</translation>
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
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Réintroduire le temps calculé à l'origine au calcul final pour un nouveau recalcul.</translation>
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
        <source>Rejected</source>
        <translation>Refusée</translation>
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
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Recharger les données</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Recharger les valeurs par défaut de cette feuille d'options.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Recharger les coûts salariaux sur les valeurs de coût non verrouillées.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Rester en mode création jusqu'à Échap/annuler...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Remarque 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Remarque 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Remarques/commentaires</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Mémoriser le mot de passe</translation>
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
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Supprimer les doublons d'objet des modèles de base sélectionnés</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Supprimer les doublons d'ID unique</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Supprimer les identifiants de propriétaire endommagés des départements</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Supprimer les départements de niveau et liaisons endommagés</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Supprimer les niveaux endommagés</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Supprimer les plans de travail et liaisons endommagés</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Retirer la grille du type sélectionné des pièces cliquées avec le pinceau.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Retirer la marque de champ de résultat</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Retirer la sélection de plans de travail spécifiques.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Suppression des niveaux endommagés de la base</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Suppression du lien du plan vers la somme du niveau</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renuméroter les index des niveaux sélectionnés</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Rouverte pour saisie</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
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
        <source>Repair basismodel floor relations</source>
        <translation>Réparer les relations de sol du modèle de base</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Réparer les relations de sol du modèle de base    (cette option prend du temps)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Réparer la base de données des clients  (données clients enregistrées)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Réparer la base de données clients ?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Réparer les relations entre objet et jeu d'objets</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Réparer la relation entre objets et jeux d'objets</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Réparer les relations de sol des pièces</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Réparer la base de données des utilisateurs</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Réparer la base de données utilisateurs ?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Index d'auto-incrément réparé</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Réparation</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Réparation en cours, veuillez patienter...</translation>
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
        <translation>Remplacer tous les éléments</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Remplacer l'élément</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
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
        <translation>Nom du rapport</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Mises en page des rapports</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Représ.</translation>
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
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Réinitialiser la position de la fenêtre principale de "Kalvora"</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Réinitialiser l'état des icônes</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Réinitialiser le mot de passe</translation>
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
        <translation>Rétablir les couleurs DXF</translation>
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
        <source>Resetting</source>
        <translation>Réinitialisation</translation>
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
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Résolution : %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Champ de résultat</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Champ de résultat...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Champs de résultat</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Résultats de l'outil de réparation des données de Kalvora</translation>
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
        <source>Revision ID</source>
        <translation>ID de révision</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Aligner à droite</translation>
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
        <source>Room Categories (Basis Models)</source>
        <translation>Catégories de pièce (modèles de base)</translation>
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
        <source>Room Grouping/Sorting</source>
        <translation>Regroupement/tri des pièces</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Groupes de pièces</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Gr. pièces</translation>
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
        <source>Room Part</source>
        <translation>Partie de pièce</translation>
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
        <source>Room Texts</source>
        <translation>Textes de pièce</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Textes de pièce.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Nombre de pièces</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Nombre de pièces av. temps</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textes du dessin de pièce</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Facteur du groupe de pièces</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Groupes de pièces</translation>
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
        <source>Room number</source>
        <translation>Numéro de pièce</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Partie de pièce</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Textes de pièce</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Pièces choisies pour l'inspection / inspectées</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Pièces intouchables</translation>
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
        <translation>Pièces+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Décaler les jours de nettoyage à gauche</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Décaler les jours de nettoyage à droite</translation>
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
        <source>Rotate thorough floor left</source>
        <translation>Décaler sol à fond à gauche</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Décaler sol à fond à droite</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Décaler sol/inventaire à fond à gauche</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Décaler sol/inventaire à fond à droite</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Décaler inventaire à fond à gauche</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Décaler inventaire à fond à droite</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Pivoté (déconseillé)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tournée</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>N° et nom de tournée pour la période %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>N° et nom de tournée pour la période %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>N° et nom de tournée pour la période %1 (INCONNU)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Nombre de lignes...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Hauteur de ligne...</translation>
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
        <source>Run repair</source>
        <translation>Lancer la réparation</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Exécuter la sélection</translation>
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
        <source>S&amp;elect "all"</source>
        <translation>&amp;Sélectionner "tout"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Choisir la &amp;période</translation>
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
        <translation>S/C</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>TOUT RECHERCHER</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>Échange de base de données SQL (*.sde);;Tous les fichiers(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Authentification SQL Server</translation>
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
        <source>SUM</source>
        <translation>SOMME</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TEMPS SUPPLÉMENTAIRE</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salaires ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Salaires</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Salaire...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Prélèvement d'échantillons</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <source>Save Errors to file</source>
        <translation>Enregistrer les erreurs dans un fichier</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Enregistrer les données de l'objet</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Enregistrer dans la réf. rapide</translation>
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
        <source>Save as system Sheet...</source>
        <translation>Enregistrer comme feuille système...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Enregistrer les informations de catégorie.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Enregistrer l'objet</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Enregistrer la liste de recherche</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Enregistrer le profil de recherche,
sur disque ou
sur les boutons de profils de recherche rapide.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Enregistrer les informations de temps supplémentaire.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Enregistrer sur le disque...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Enregistrer dans la réf. rapide %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Enregistrer dans la réf. d'affichage %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Échelle 1:XXX  (25-5000)</translation>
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
        <translation>Mettre le dessin à l'échelle</translation>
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
        <source>Scale level graphics</source>
        <translation>Met à l'échelle les graphiques de niveau</translation>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Fichiers de recherche (*.seh);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Rechercher les fichiers PDOXUSRS.LCK</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Rechercher les fichiers PDOXUSRS.NET</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Rechercher à partir de</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Informations de recherche</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Liste de recherche</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Le profil de recherche est imbriqué trop profondément</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Le profil de recherche est trop volumineux</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>La valeur recherchée n'est pas un nombre</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Recherche des utilisateurs inactifs.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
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
        <translation>Sélectionner &amp;tout</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Ne rien sélectionner</translation>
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
        <source>Select Assistant(s)</source>
        <translation>Choisir le ou les assistants</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Sélectionner un modèle de base</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Sélectionner la base de données</translation>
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
        <translation>Sélection individuelle</translation>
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
        <source>Select Workplan(s)</source>
        <translation>Sélectionner le(s) plan(s) de travail</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Choisissez une base de données Paradox</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Choisissez un dossier de destination</translation>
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
        <translation>Choisissez un format de nom de fichier</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Sélectionner une image.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Choisir la période actuelle</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Échec de la sélection totale : %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Sélectionner tout avec du temps disponible dans les parties de travail du plan de travail</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Sélectionner tout avec des parties de travail disponibles du plan de travail</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Choisissez un type d'objet :</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Choisir comme digitaliseur par défaut/utilisé</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Sélectionner la base de données des clients</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Sélectionner l'emplacement de la base de données des clients</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Sélectionner la base de données</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Choisir la connexion à la base de données</translation>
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
        <source>Select options</source>
        <translation>Sélectionner les options</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Choisir la recherche</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Choisir le sous-type du type de grille</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Choisissez les coches requises pour l'acceptation :</translation>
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
        <translation>Choisissez le point de refus :</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Choisissez les valeurs de refus des coches :</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Sélectionner la base de données des utilisateurs</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Sélectionner l'emplacement de la base de données des utilisateurs</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Sélectionner un plan de travail...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Choisir les plans de travail</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Base de données sélectionnée :</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Type de travail et tournée de nettoyage choisis</translation>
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
        <translation>Pièce(s) sélectionnée(s) (sur le dessin)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Tâches sélectionnées.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Plan de travail sélectionné</translation>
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
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l'arrière-plan</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Envoyée au serveur d'appareils</translation>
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
        <source>Seperate Tri&amp;m Time</source>
        <translation>Temps de retouche sé&amp;paré</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Profil serv.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nom du serveur :</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Info service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Rattachement au profil de service</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Sélection du profil de service</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Profil de service (un ou plusieurs)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Profils de service</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID du service</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Niveau de service</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nom du service</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Nom du profil de service</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>ID du profil de service</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Onglet profil de service visible ?</translation>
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
        <source>Set All Factors To</source>
        <translation>Régler tous les facteurs sur</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Définir un nom alternatif de base utilisateurs SQL</translation>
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
        <source>Set Factor To</source>
        <translation>Régler le facteur sur</translation>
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
        <source>Set all freqs to avg. daily operations</source>
        <translation>Régler toutes les fréquences sur les opérations quotidiennes moyennes</translation>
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
        <source>Set default values</source>
        <translation>Définir les valeurs par défaut</translation>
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
        <source>Set info to the following plantype(s)</source>
        <translation>Définir les infos pour le(s) type(s) de plan suivant(s)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Définir le nom</translation>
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
        <source>Set this time to all other days</source>
        <translation>Appliquer ce temps à tous les autres jours</translation>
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
        <source>Settings...</source>
        <translation>Réglages...</translation>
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
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Tournées de poste</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Tournées du travail posté</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Travail posté</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Afficher le te&amp;xte des boutons</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>ID court</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Note courte</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Nom court/de colonne</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Les niveaux à l'état de travail "Nouveau" doivent-ils garder cet état ?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Afficher la coloration classique du temps libre</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Afficher la représentation classique du temps de la pièce</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Afficher l'ID</translation>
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
        <translation>Afficher le nom</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>N'afficher que les infos de planification hebdomadaire en filtrage spécifique</translation>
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
        <translation>Afficher toutes les tâches</translation>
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
        <source>Show connected work-/objecttypes</source>
        <translation>Afficher les types de travail/d'objet liés</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Afficher le temps fixe/payé</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Afficher le temps libre/disponible</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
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
        <source>Show inactive identification</source>
        <translation>Afficher l'identification inactive</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Afficher les infos :</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Afficher l'historique des versions le plus récent ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Afficher les grilles non peintes</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Afficher uniquement les tâches utilisées</translation>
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
        <translation>Afficher le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Afficher le texte comme</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Afficher l'ID de la tournée de retouche</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Afficher le texte de retouche  (selon les réglages du client)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Afficher utilisés / tous</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Afficher le temps utilisé/planifié</translation>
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
        <source>Show...</source>
        <translation>Afficher...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Tou&amp;rnées de retouche affichées</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Affichées comme surface et temps quotidiens moyens.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Affiché en texte</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Affichées comme surface et temps quotidiens totaux.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Données affichées :</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Tâches affichées</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Période de temps affichée</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Tournée de retouche affichée</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Tournée de retouche affichée&#13;
([Maj]+bouton pour une sélection multiple)</translation>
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
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Données de calcul simples, minutes</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Données simples basées sur le temps</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Représentation simple des données.</translation>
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
        <source>Size %1 pt</source>
        <translation>Taille %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Changer depuis le type de plan actuel %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Changer le type de plan</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Supprimer tous les objets</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Petits carreaux</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Petites vitres</translation>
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
        <source>Snap to guidelines</source>
        <translation>Aimanter aux repères</translation>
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
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Espa&amp;gnol</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Fonctions spéciales</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Plan d'échantillonnage spécial (commun)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Options spéciales ?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Tournées de retouche spéciales</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Spéciaux</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Spécifique pour %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Gr. nett.</translation>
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
        <source>Spring Cleaning Work</source>
        <translation>Travaux de grand nettoyage</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Grand nettoyage, méthode %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Grand nettoyage m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Grand nettoyage, coût moyen journalier</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Grand nettoyage, temps moyen journalier</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Grand nettoyage, méthode 1, ID</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Grand nettoyage, méthode 1, nom</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Grand nettoyage, méthode 2, ID</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Grand nettoyage, méthode 2, nom</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Curseur carré</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Méthode standard</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Informations standard</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Arrondi standard</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Arrondi standard (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Réglage standard</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Travail standard sur les tournées de retouche</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Valeurs standard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Heure de début : %1&#13;Heure de fin : %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Temps de début</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Démarrer le calcul</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Démarrer le recalcul</translation>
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
        <source>Starting levels recalc.</source>
        <translation>Démarrage du recalcul des niveaux.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Démarrage du recalcul des plans de travail.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Région/pays</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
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
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Police std.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits d'arrêt</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Arrêter le calcul</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Arrêter le recalcul</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Arrêter le recalcul</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Plan de stratification</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>La liste de chaînes n'autorise pas les doublons</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Complément de nom</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Déduire de la surface de la pièce lors du calcul du temps de sol.</translation>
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
        <source>Sum:</source>
        <translation>Somme :</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Sup</translation>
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
        <source>Supervisors</source>
        <translation>Superviseurs</translation>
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
        <source>Swedich long date</source>
        <translation>Date longue suédoise</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Date courte suédoise</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Basculer entre les périodes et temps/coût.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Basculer entre les périodes.</translation>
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
        <source>Sync action</source>
        <translation>Action de synchronisation</translation>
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
        <translation>Système</translation>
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
        <translation>Le fichier de données système manque !</translation>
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
        <translation>Relation système</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Réglages du système</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Feuille système</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>Tablea&amp;u des temps ...</translation>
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
        <source>Table cannot be rebuilt.</source>
        <translation>La table ne peut pas être reconstruite.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>La table ne présente aucune erreur de structure.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>La table doit être reconstruite manuellement.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Repris du calendrier</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Repris des réglages du client (type de travail).</translation>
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
        <source>Tasks partly selected by other workplans.</source>
        <translation>Tâches partiellement sélectionnées par d'autres plans de travail.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Tâches sélectionnées par d'autres plans de travail.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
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
        <source>Team/Group Information</source>
        <translation>Informations équipe/groupe</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Équipe : [%1] %2</translation>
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
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Modèle de base temporaire</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Emplacement des fichiers modèles :</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Nommer temporairement d'après la sélection spécifique ?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiaire</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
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
        <translation>Test des paramètres du numériseur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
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
        <translation>Disposition du texte</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Mises en page de texte</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Texte après l'ID :</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Texte avant l'ID :</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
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
        <source>Texts, short</source>
        <translation>Textes, courts</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Textes. courts</translation>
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
        <source>Th. floor</source>
        <translation>Sol à fond</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Inv. à fond</translation>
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
        <source>The Buildings</source>
        <translation>Les bâtiments</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Le client</translation>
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
        <source>The Floors</source>
        <translation>Les étages</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Les fonctions d'aide ne sont pas encore implémentées dans le programme&#13;
Utilisez le manuel du menu principal [Aide] -&gt; [Manuel...]</translation>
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
        <translation>Le champ de résultat existe sur cette feuille ou sur l'une des sous-feuilles !</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Le nombre de types de plan utilisés.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>L'application va se fermer !
&#13;
&#13;Veuillez contacter votre administrateur système.</translation>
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
        <source>The connection to the server is not open</source>
        <translation>La connexion au serveur n'est pas ouverte</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>La connexion à la base de données utilisateurs a été modifiée.&#13;
Le programme doit redémarrer...</translation>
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
        <source>The database version is to high. Update the program.</source>
        <translation>La version de la base de données est trop récente. Mettez le programme à jour.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>La destination n'indique aucune base de données.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Le dossier #s# contenant la base de données a été copié et peut maintenant être choisi.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Le dossier %1 n'existe pas, la mise à jour ne peut pas continuer.</translation>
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
        <source>The exchange file %1 does not exist.</source>
        <translation>Le fichier d'échange %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Le fichier d'échange n'a pas pu être créé</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Le fichier d'échange n'a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Le fichier d'échange n'a pas pu être lu</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Le fichier d'échange n'a pas pu être lu (sa liste de colonnes)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Le fichier d'échange n'a pas pu être lu (table %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Le fichier d'échange n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Le fichier d'échange n'a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Le fichier %1 n'est pas un fichier d'échange de base de données.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Le ou les utilisateurs suivants doivent se déconnecter :</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Impossible de supprimer la police "%1" : le texte de pièce "%2" de "%3" l'utilise.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>La fréquence n'est pas valide. Veuillez saisir une fréquence valide.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>L'index n'est pas unique.&#13;
Veuillez en choisir un autre pour enregistrer les données.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>La tâche s'est terminée par une erreur inconnue.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Calque sur lequel les prochains symboles affectés sont placés.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Le niveau "%1 %2" fait référence à un élément inexistant (%3 "%4").&#13;
Supprimer la liaison ?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Le niveau n'a pas de propriétaire</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>La propriété de niveau %1 n'a pas de libellé</translation>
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
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Le mot de passe du nouvel utilisateur est le mot de passe par défaut : %1&#13;
Pensez à le changer, maintenant ou plus tard.</translation>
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
        <translation>Le dossier sélectionné précédemment N'EXISTE PLUS !&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Le processus a été annulé !</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Le programme n'a pas pu se connecter au serveur.
&#13;Solution : vérifiez que l'ordinateur est
&#13;connecté au serveur, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Le programme a détecté qu'un utilisateur est peut-être connecté à la base de données,&#13;
assurez-vous qu'aucun autre utilisateur n'est connecté avant de continuer.&#13;
Cette erreur peut résulter d'une défaillance inattendue antérieure du programme&#13;
Kalvora. Dans ce cas, vous pouvez continuer sans risque.</translation>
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
        <source>The repair is finish and there were errors!</source>
        <translation>La réparation est terminée et des erreurs sont survenues !</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>La réparation est terminée, sans aucune erreur !</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Les tables d'éléments de rapport n'ont pas les champs FolderID et Name</translation>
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
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>La recherche n'a donné aucun résultat ; essayez de restreindre les critères.
&#13;Une façon est de laisser l'un des critères vide.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Impossible de supprimer la mise en page de section "%1" : la section "%2" l'utilise.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>La base de données sélectionnée ne peut pas être renommée !
&#13;Choisissez une autre base de données et réessayez.</translation>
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
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Le serveur / la base de données sélectionné(e) n'existe pas,
&#13;ou vous n'avez pas l'autorisation d'y accéder.
&#13;
&#13;Chemin : %1
&#13;
&#13;Appuyez sur OK pour vous connecter à une autre, ou sur Annuler pour quitter !</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>La base de données utilisateurs sélectionnée n'existe pas,
&#13;ou vous n'avez pas l'autorisation d'y accéder.
&#13;
&#13;Chemin : %1
&#13;
&#13;Appuyez sur OK pour vous connecter à une autre, ou sur Annuler pour quitter !</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Le serveur ne peut pas être changé pendant la connexion.
&#13;Déconnectez-vous et cliquez sur le bouton de modification pour changer de serveur</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Taille des symboles lors de leur affectation aux pièces.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>La source n'indique aucune base de données.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Le serveur source est introuvable.
&#13;Essayez de copier une nouvelle base de données</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Le dessin enregistré de %1 octets est trop volumineux</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>La somme n'appartient à aucun niveau</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>La synchronisation a échoué.
&#13;Les modifications ne seront pas synchronisées avec les autres utilisateurs et des données peuvent être perdues
&#13;Solution : vérifiez que l'ordinateur est connecté au serveur, puis
&#13;redémarrez le programme.
&#13;Message d'erreur : %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Le service de synchronisation n'est pas actif !
&#13;La synchronisation avec les autres utilisateurs sera impossible.
&#13;
&#13;L'erreur peut survenir si le serveur n'est pas actif ou si le service n'est pas installé sur le serveur.
&#13;Contactez votre administrateur informatique.
&#13;
&#13;Message d'erreur : %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>La mise à jour/sauvegarde de #s# a échoué !</translation>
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
        <translation>Lors de l'inspection d'une pièce avec l'inspection qualité Tulm,&#13;
si la liste des exigences supplémentaires est ouverte,&#13;
cette exigence supplémentaire est remplie avec la valeur par défaut en quittant la pièce&#13;
et en revenant à la liste des pièces dans Tulm,&#13;
même si l'exigence n'a pas été saisie.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Aucune police par défaut n'est définie !</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Aucun utilisateur n'est connecté !</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Une nouvelle version du programme est disponible au téléchargement !</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Il n'y a pas de liste d'utilisateurs.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Il n'existe aucune liaison valide entre le jeu de ce modèle de base et le jeu d'objets !&#13;
Modifiez les réglages dans le jeu de base.</translation>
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
        <translation>Il semble y avoir des problèmes&#13;
lors de la suppression du niveau actuel !</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Ces tables n'ont pas été importées entièrement :
&#13;%1</translation>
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
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Ceci n'est PAS une base de données des clients, mais une base utilisateurs.  Veuillez plutôt localiser une base de données des clients.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Ceci n'est PAS une base de données des utilisateurs, mais une base clients.  Veuillez plutôt localiser une base de données des utilisateurs.</translation>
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
        <translation>Ce fichier de données système manque ou n'est pas dans le dossier UserTemplate.&#13;
&#13;
Veuillez contacter Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Le programme va se fermer, continuer ?</translation>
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
        <source>Tho.flo.days, act.per.</source>
        <translation>Jours sol en prof., pér. act.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Jours sol en prof., période 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Jours sol en prof., période 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Jours sol en prof., période 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Jours inv. en prof., pér. act.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Jours inv. en prof., période 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Jours inv. en prof., période 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Jours inv. en prof., période 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Jours en
profondeur</translation>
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
        <source>Thorough Floor Days</source>
        <translation>Jours de nettoyage du sol en profondeur</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Jours de nettoyage de l'inventaire en profondeur</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Méthode à fond</translation>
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
        <source>Thorough floor or inv.</source>
        <translation>Sol ou inv. à fond</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Sol ou inv. à fond, séparés</translation>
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
        <source>Thorough floor or inventory, divided</source>
        <translation>Sol ou inventaire à fond, séparés</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Sol ou inventaire à fond, séparés, symboles</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Sol+inv. à fond</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. à fond</translation>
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
        <source>Thorough-1</source>
        <translation>À fond-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>À fond-2</translation>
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
        <source>Thousand and decimal separator</source>
        <translation>Séparateur de milliers et décimal</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Renforcée</translation>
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
        <source>Time &amp; Cost Details</source>
        <translation>Détails temps &amp; coût</translation>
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
        <translation>Détails du temps</translation>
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
        <source>Time representation</source>
        <translation>Représentation du temps</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Temps représenté.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Temps utilisé : %1</translation>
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
        <source>Time/Cost</source>
        <translation>Temps/coût</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Détails temps/coût</translation>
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
        <source>Time/day</source>
        <translation>Temps/jour</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Temps/tournée</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Temps/semaine</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Temps/an</translation>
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
        <source>Timeset</source>
        <translation>Jeu de temps</translation>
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
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Vers modèle de base :</translation>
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
        <source>To Workplan:</source>
        <translation>Vers le plan de travail :</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>À l'arrière</translation>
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
        <translation>Pour ne pas écraser des données que vous avez peut-être modifiées,&#13;
cette importation ajoute les données système à vos données actuelles.&#13;
Certaines données peuvent donc&#13;
apparaître en double après l'importation.&#13;
&#13;
Voulez-vous poursuivre l'importation des données système ?</translation>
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
        <source>Toggle</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Trop peu de pièces éligibles pour l'échantillon, manquantes :</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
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
        <source>Total [%1%2]</source>
        <translation>Total [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Total de jours par an</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Temps total utilisé : %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total de semaines par an</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Pièces transparentes</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Couleur d'arrière-plan transparente</translation>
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
        <source>Trim - CAD graphics</source>
        <translation>Retouche - graphiques CAO</translation>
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
        <translation>Tournée de retouche</translation>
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
        <source>Trim not used ?</source>
        <translation>Retouche non utilisée ?</translation>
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
        <source>Trim-1</source>
        <translation>Retouche-1</translation>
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
        <source>Trim-2</source>
        <translation>Retouche-2</translation>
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
        <source>Trim-based time data</source>
        <translation>Données de temps par retouche</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Retouche :</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>DÉSACTIVER le recalcul automatique</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Activer et désactiver les calques pour la visibilité</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type de curseur de dessin</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Type de mise à l'échelle</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>L'UTILISATEUR A ARRÊTÉ LA RÉPARATION EN COURS....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>L'ID UTILISATEUR N'EXISTE PAS.&#13;
Veuillez en choisir un autre....</translation>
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
        <translation>Impossible d'écrire dans %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Retirer l'attribution des 'pièces' sélectionnées.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Travail non attribué !</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>En dessous de :</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Sous-jacents, depuis la position actuelle</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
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
        <source>Unique id  (auto generated)</source>
        <translation>ID unique  (généré automatiquement)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d'unités</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Basé sur l'unité</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Temps unitaire</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Réf. inconnue, ajout impossible</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Déverrouiller tous les coûts</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Tâche non prioritaire</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisée</translation>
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
        <source>Update States</source>
        <translation>Mettre à jour les états</translation>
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
        <source>Updated From File</source>
        <translation>Mise à jour depuis un fichier</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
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
        <source>Updating LevelDepartment</source>
        <translation>Mise à jour des départements des niveaux</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Mise à jour du planning hebdomadaire</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>La mise à jour des données est nécessaire</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Mettre à jour la base de données</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Mettre à niveau la base de données marquée - avec une sauvegarde des données d'origine dans un sous-dossier.</translation>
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
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Utiliser "%1" comme client d'assistance à distance désormais ?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Utilisez la recherche de Kalvora pour trouver les identifiants modifiés en cherchant '(Check ID)*' dans le nom.</translation>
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
        <source>Use local</source>
        <translation>Utiliser local</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Utiliser la fréq. définie localement</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Utiliser le numéro (n° de porte) comme identification principale (impression).</translation>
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
        <source>Use the alternative level names</source>
        <translation>Utiliser les noms de niveau alternatifs</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Utiliser les noms de code ISO propres au client</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Utiliser les noms de contact propres au client</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Utiliser celle-ci comme méthode standard de l'objet.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Utiliser :  niveaux utilisés</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Jeux d'objets utilisés</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Utilisé par :</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Calendrier utilisé</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Temps utilisé</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Sert à attribuer l'attribution du travail par défaut (type d'objet/de travail)
Clic gauche pour attribuer, clic droit pour retirer l'attribution.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Tournée de retouche utilisée</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Tournées de retouche utilisées</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Utilisés/tous</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Défini par l'utilisateur %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Défini par l'utilisateur 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Défini par l'utilisateur 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Défini par l'utilisateur 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Défini par l'utilisateur 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Défini par l'utilisateur 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Défini par l'utilisateur 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Défini par l'utilisateur 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Défini par l'utilisateur 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Défini par l'utilisateur 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Défini par l'utilisateur 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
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
        <source>User break</source>
        <translation>Interrompu par l'utilisateur</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Le fichier d'informations de la base de données des utilisateurs n'existe pas !</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Gestion de la base de données utilisateurs</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l'utilisateur</translation>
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
        <source>User index</source>
        <translation>Index utilisateur</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>L'index utilisateur existe déjà !</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Index utilisateur :</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Informations utilisateur</translation>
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
        <source>User-ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Utilisateurs (département A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider et corriger les codes de programme.</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Vérification réussie.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Vérification terminée.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>La vérification n'a pas pu être terminée.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Échec de la vérification.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Index d'auto-incrément vérifié</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Confirmer</translation>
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
        <source>Visibility Time</source>
        <translation>Temps d'affichage</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>&amp;Grille visible</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Graphiques DXF &amp;visibles</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Re&amp;pères visibles</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Graphiques/images visibles</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Niveaux visibles</translation>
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
        <translation>Graphiques visibles</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Calques visibles</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Adresse de visite</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Semaine(s) affichée(s) :</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Par volume</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Par volume av. temps</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>N.V.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>MUR</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FENÊTRE</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>LF</translation>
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
        <source>WP model</source>
        <translation>Modèle LF</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>PT%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>SM+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>En attente de la réponse de %1 utilisateur(s)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Mur</translation>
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
        <source>Wall Percentage</source>
        <translation>Pourcentage de mur</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Jeu de mur</translation>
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
        <source>Wall method</source>
        <translation>Méthode de mur</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nom du mur</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Par surface de mur</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Par surface de mur av. temps</translation>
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
        <source>Warning!</source>
        <translation>Avertissement !</translation>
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
        <translation>Déchets/poussière/taches</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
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
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Plan. hebdo.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Planning hebdomadaire</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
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
        <source>Weekplanning and frequencies</source>
        <translation>Planning hebdomadaire et fréquences</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Mode d'affichage de la planification hebdomadaire</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semaines/an</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès au 'domaine économique'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès au 'domaine qualité'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux dessins CAO.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux indicateurs.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux données des niveaux.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux données du modèle.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux mises en page des rapports.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès aux réglages du système.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Quels niveaux ont un accès complet, limité ou aucun accès à la planification du travail.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Quels niveaux doivent être disponibles lors de la création d'éléments ?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Période(s) concernée(s) par l'instruction :</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Texte affiché comme en-tête sur le dessin av. motifs</translation>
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
        <source>While connecting a new object to object details...</source>
        <translation>Lors de la liaison d'un nouvel objet aux détails d'objet...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Mot entier</translation>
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
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Fen</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fen.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>FenSurf.</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>FenPér.</translation>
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
        <source>Window Polish</source>
        <translation>Lavage des fenêtres</translation>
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
        <source>Window cleaning calculation.</source>
        <translation>Calcul du nettoyage des fenêtres.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Priorité du nettoyage des fenêtres</translation>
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
        <source>Window id</source>
        <translation>ID de la fenêtre</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Méthode de fenêtre</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nom de la fenêtre</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Authentification Windows</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Données relatives aux fenêtres</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Nombre de fenêtres</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Surface des fenêtres</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Périmètre des fenêtres</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Travail de fréquence sur les fenêtres</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Avec/sans temps</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Plan de travail</translation>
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
        <source>Work Type</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Planification du travail</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Cadence de travail</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Pourcentage supplémentaire technique du travail</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>&amp;Plans de travail</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Trav.moy.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>De travail</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Temps de travail</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Surface de travail</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Surface de travail, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Surface de travail, m²</translation>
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
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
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
        <source>Workplan connections</source>
        <translation>Rattachements aux plans de travail</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Infos du plan de travail</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Coûts liés au plan de travail</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Plan(s) de travail</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Plans de travail</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Temps de début et de fin des plans de travail</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Plans de travail recalculés.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Cadence de travail</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Cadence de travail </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Cadence de travail et % suppl. pers.</translation>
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
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Sélection du filtre de type de travail</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Types de travail et coûts</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Types de travail/coûts</translation>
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
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>Fichier XML dans un répertoire accessible à tous les utilisateurs de Kalvora</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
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
        <source>Xxx</source>
        <translation>Xxx</translation>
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
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/heure</translation>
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
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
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
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Vous n'avez pas l'autorisation de changer de base de données.
&#13;Veuillez contacter votre administrateur de bases de données.
&#13;
&#13;L'application va se fermer !</translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Vous avez choisi de valider et de corriger les codes de programme.&#13;
Toutes les pièces dont le code de programme est "faux" (trop élevé)&#13;
recevront donc un code valide, sans retour possible à l'original.&#13;
&#13;
Voulez-vous tout de même continuer ?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Vous avez sélectionné trop de propriétés.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>Vous avez installé la dernière version publiée du programme !</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Vous devez redémarrer le programme pour que la mise à jour prenne effet.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Vous devez être sur l'onglet "Propriétés" pour effectuer cette action !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Vous devez choisir ''Afficher tout'' avant&#13;
de modifier des tâches ou des méthodes</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Code postal, ville</translation>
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
        <source>Zooming</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Type de plan actif]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Actif]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Tous]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Toute valeur]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistant]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Modifié]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Supprimé]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Dessin modifié]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Saisissez ici le texte à rechercher]</translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Groupe A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Groupe B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Masqué]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inactif]</translation>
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
        <translation>[Verrouillé]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Nouveau]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Non disponible]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Non utilisé]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Données propres de l'objet]</translation>
    </message>
    <message>
        <source>[P%1: %2]</source>
        <translation>[P%1 : %2]</translation>
    </message>
    <message>
        <source>[PT%1]</source>
        <translation>[PT%1]</translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation>[Pér1 : méthode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Pér1 : méthode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Pér2 : méthode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Pér2 : méthode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Type de période]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Type de plan]</translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Type de plan %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Lecture]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Utilisés récemment]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Révisé]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Certains]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Gr. nett. : méthode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Gr. nett. : méthode-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Méthode standard]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Superviseur]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Équipe]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filtre non attribué]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Non attribué]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Inconnu]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Déverrouillé]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Inutilisé1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Inutilisé2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Inutilisé3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Inutilisé4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Inutilisé5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Inutilisé6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Inutilisé7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Inutilisé8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Utiliser les en-têtes propres au client</translation>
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
        <translation>_STD</translation>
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
        <source>basis model</source>
        <translation>modèle de base</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>calculée pendant ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>plafond</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>modifié en</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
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
        <source>department</source>
        <translation>département</translation>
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
        <source>has Workplan, with IDX</source>
        <translation>a un plan de travail avec IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>h</translation>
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
        <source>inventory</source>
        <translation>inventaire</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:s</translation>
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
        <source>m²/hour</source>
        <translation>m²/heure</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/heure :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>non calculée</translation>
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
        <translation>page(s)</translation>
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
        <source>referens set to -1</source>
        <translation>référence mise à -1</translation>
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
        <source>suppl.time</source>
        <translation>temps suppl.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>sans facteur</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>murs</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>fenêtres</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>avec facteur</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>plan de travail</translation>
    </message>
</context>
</TS>
