<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Suppression :   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Recalcul :   %1</translation>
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
        <source>"%1" [Included]</source>
        <translation>« %1 » [inclus]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>« %1 » [non incl.]</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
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
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/s)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/s)      Temps total estimé :  %3</translation>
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
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Nombre : %2 Temps : %3)</translation>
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
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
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
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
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
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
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
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>À propos de Kalvora</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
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
        <source>Active</source>
        <translation>Actif</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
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
        <source>Add changes to the database.</source>
        <translation>Ajouter les modifications à la base de données.</translation>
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
        <translation>Ajout de pièce</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <source>All </source>
        <translation>Tous </translation>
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
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Toutes les données seront perdues, voulez-vous vraiment supprimer ?</translation>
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
        <source>All plantypes</source>
        <translation>Tous les types de plan</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Tous les types de travail</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
    </message>
    <message>
        <source>Alt. Pgm.</source>
        <translation>Prog. alt.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Programme alt.</translation>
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
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Nombre utilisé</translation>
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
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Voulez-vous vraiment déplacer cet objet&#13;
et ses éléments associés ?</translation>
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
        <source>Area based</source>
        <translation>Basé sur la surface</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Par surface av. temps</translation>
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
        <source>Area-based data representation.</source>
        <translation>Représentation des données par surface.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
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
        <source>Areabased factor</source>
        <translation>Facteur basé sur la surface</translation>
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
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Attribuer à tous les types d'objet/de travail</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Attribution du « groupe de coûts %1 » à certains types de travail (type d'objet/de travail).
Clic gauche pour attribuer, clic droit pour retirer l'attribution.</translation>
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
        <source>Assistants</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentification :</translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Coûts journaliers moyens</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Temps journalier moyen</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Surface de travail journalière moyenne, m²</translation>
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
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Tournée de base</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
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
        <source>Basis Set conn.</source>
        <translation>Ratt. jeu de base</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Modèle de base</translation>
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
        <source>Basismodel area-based data representation.</source>
        <translation>Représentation des données par surface du modèle de base.</translation>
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
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Comme le client a un ou plusieurs niveaux verrouillés, le calcul final est exécuté plusieurs fois pour obtenir un résultat précis.</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>L'image bitmap n'est pas valide</translation>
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
        <translation>En bas</translation>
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
        <source>Building Floors</source>
        <translation>Étages du bâtiment</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Groupe de bâtiments</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Partie du bâtiment</translation>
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
        <source>But switched OFF on level!</source>
        <translation>Mais DÉSACTIVÉ au niveau !</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAO - en-têtes des types de grille</translation>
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
        <source>Calc. And Draw Details</source>
        <translation>Détails de calcul et de dessin</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Calcul des paramètres cumulés...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Calcul des sommes cumulées... %1/%2</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Calculer les types de plan suivants</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Calculer l'objet par surface</translation>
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
        <source>Calculation factor</source>
        <translation>Facteur de calcul</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Le calcul de la surface commune est ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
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
        <source>Cancelled</source>
        <translation>Annulé</translation>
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
        <source>Cannot write the file. %1</source>
        <translation>Impossible d'écrire le fichier. %1</translation>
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
        <source>Change Directory</source>
        <translation>Changer de dossier</translation>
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
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Changer le type de travail (des objets sélectionnés)</translation>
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
        <source>Change customer database location</source>
        <translation>Changer l'emplacement de la base de données clients</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Dossier des modifications :</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Modifier les codes de programme incorrects ?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Changer le format du temps (modifiable dans les réglages utilisateur)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Changer l'emplacement de la base de données utilisateurs</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Des modifications influençant le calcul total ont été effectuées.&#13;
Recalculer le client ?</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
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
        <source>Circumf.</source>
        <translation>Périm.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Par périmètre</translation>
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
        <source>Cleaning, Technical, Machine</source>
        <translation>Nettoyage, technique, machine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Effacer les résultats de recherche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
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
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Consultant</source>
        <translation>Consultant</translation>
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
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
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
        <translation>Tout copier</translation>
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
        <source>Copying database, this may take several minutes.</source>
        <translation>Copie de la base de données, cela peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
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
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Coût horaire du « groupe de coûts %1 » du client actuel</translation>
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
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Coûts répartis par périodes, type d'objet et de travail</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Création d'un nouveau dossier</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Facteur act.</translation>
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
        <source>Current basis model set:</source>
        <translation>Jeu de modèle de base actuel :</translation>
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
        <source>Current status</source>
        <translation>Statut actuel</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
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
        <translation>Options du client</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Partie du client</translation>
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
        <source>Customer database information file does not exist!</source>
        <translation>Le fichier d'informations de la base de données clients n'existe pas !</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Groupe de clients</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Partie du client</translation>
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
        <source>Cut not copy a file, try again.</source>
        <translation>Impossible de copier un fichier, réessayez.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>RÉGLAGES PAR DÉFAUT</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation type="unfinished"></translation>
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
        <source>Database management</source>
        <translation>Gestion des bases de données</translation>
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
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Date : #1   Temps : #2   /#3</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Jours par an</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <source>Default room texts</source>
        <translation>Textes par défaut des pièces</translation>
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
        <source>Defaults for this page</source>
        <translation>Valeurs par défaut de cette page</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Valeurs par défaut de toutes les pages</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Supprimer la ou les bases de données</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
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
        <source>Department Selection</source>
        <translation>Sélection du département</translation>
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
        <source>Department, Type %1</source>
        <translation>Département, type %1</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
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
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensions (surface, etc.)</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Le dossier ou la base de données existe déjà !</translation>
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
        <source>Do NOT recalculate locked levels!</source>
        <translation>NE PAS recalculer les niveaux verrouillés !</translation>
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
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Voulez-vous charger les réglages des descriptions courtes et longues &#13;
de fréquence depuis vos réglages standard ?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Ne pas inclure de méthodes</translation>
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
        <source>Don't save supplementary time informations.</source>
        <translation>Ne pas enregistrer les informations de temps supplémentaire.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>N'utiliser aucun calcul de retouche pour le client</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Doublons trouvés dans les données de points de risque NIR de l'inspection - ils seront supprimés avant l'import !</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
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
        <source>Drawing related text</source>
        <translation>Texte lié au dessin</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Dessin(s) présent(s)</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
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
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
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
        <source>Enter name</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Erreur dans l'info programme !!!!</translation>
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
        <source>Error loading data, with message:</source>
        <translation>Erreur lors du chargement des données, avec le message :</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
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
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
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
        <source>Every 14th day</source>
        <translation>Tous les 14 jours</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Résultat d'inspection exporté en CSV</translation>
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
        <source>F.L.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Faux</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Rechercher un client...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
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
        <source>Flat Buttons</source>
        <translation>Boutons plats</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Sol</translation>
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
        <translation>Groupe de sols</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Partie du sol</translation>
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
        <source>Floor group</source>
        <translation>Groupe de sols</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Partie du sol</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Types de sol</translation>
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
        <source>Folder Link</source>
        <translation>Lien de dossier</translation>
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
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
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
        <source>For period(s)</source>
        <translation>Pour période(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Le programme doit être redémarré pour que la modification prenne effet</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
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
        <source>Free time</source>
        <translation>Temps libre</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Facteur fréq./code prog.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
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
        <source>Frequency parting</source>
        <translation>Répartition de la fréquence</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Profil de fréquence</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Textes de fréquence</translation>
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
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>À partir de la fréquence :</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/heure</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Entièrement meublé</translation>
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
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Get default texts</source>
        <translation>Reprendre les textes par défaut</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Reprendre les textes définis par défaut.</translation>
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
        <source>Hidden Inspection</source>
        <translation>Inspection masquée</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Masquer l'info de sous-type à l'impression du plan</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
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
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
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
        <source>ISO Definitions</source>
        <translation>Définitions ISO</translation>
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
        <source>ISO-code %1</source>
        <translation>Code ISO %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>Noms de code ISO</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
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
        <source>Import Paradox Reports</source>
        <translation>Importer les rapports Paradox</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importer les données Paradox...</translation>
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
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Import des lignes de %1</translation>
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
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Niveau inactif</translation>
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
        <source>Include methods (on create)</source>
        <translation>Inclure les méthodes (à la création)</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>N'inclure que les groupes de pièces, pièces et parties de pièces dans le résultat.</translation>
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
        <source>Increase/decrease with 1</source>
        <translation>Augmenter/diminuer de 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Augmenter/diminuer de 10</translation>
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
        <source>Init.</source>
        <translation>Init.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Indiquez une destination</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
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
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Saisissez le nom du serveur où se trouve Microsoft SQL Server.</translation>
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
        <source>Insp.Clean.</source>
        <translation>Insp.nett.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Inspectors</source>
        <translation>Inspecteurs</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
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
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Conversion de type de classe non valide</translation>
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
        <source>Invalid name for a database, try another name.</source>
        <translation>Nom de base de données non valide, essayez un autre nom.</translation>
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
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Recherche inversée (contraire des critères de recherche)</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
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
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Prog. commun</translation>
    </message>
    <message>
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - connexion SQL Server</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Grandes vitres</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Grandes vitres</translation>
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
        <source>Left</source>
        <translation>Gauche</translation>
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
        <source>Level factor</source>
        <translation>Facteur de niveau</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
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
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Vue en liste</translation>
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
        <source>Loading users frequency texts...</source>
        <translation>Chargement des textes de fréquence de l'utilisateur...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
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
        <source>Login:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>ID long</translation>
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
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Copie des fichiers de #s# vers #d# et mise à jour de la base de données sélectionnée...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Saisie manuelle</translation>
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
        <source>Match Case</source>
        <translation>Respecter la casse</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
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
        <source>Mobilephone</source>
        <translation>Téléphone portable</translation>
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
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Mois/an</translation>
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
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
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
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>Profils d'hygiène NIR et info sur l'état des pièces</translation>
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
        <source>NIR Primary Profile</source>
        <translation>Profil NIR primaire</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>Profil NIR</translation>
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
        <source>NIR Secondary Profile</source>
        <translation>Profil NIR secondaire</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>Profil NIR tertiaire</translation>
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
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Nom</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Nouveau sous</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Nouveau départ</translation>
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
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Niveau suivant    [MAJ+] Élément du niveau suivant sélectionné auparavant  (%1)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <source>No drawing(s)</source>
        <translation>Aucun dessin</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Aucun type de plan</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Temps normé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Meublé normalement</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Méth. normale</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Vitres normales</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Vitres normales</translation>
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
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Non dessiné</translation>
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
        <source>Nothing</source>
        <translation>Rien</translation>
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
        <source>ON</source>
        <translation>ACTIVÉ</translation>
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
        <source>Object-based data representation.</source>
        <translation>Représentation des données par objet.</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Autres paramètres</translation>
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
        <source>Other connection factors</source>
        <translation>Autres facteurs de rattachement</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Réglages d'autres clients</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Autres méth.</translation>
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
        <translation>En dehors (pas entre)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Plus de %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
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
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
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
        <source>Pack the marked database</source>
        <translation>Compacter la base de données marquée</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Partiellement attribué aux plans de travail.</translation>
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
        <source>Period 1 + trim</source>
        <translation>Période 1 + retouche</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Période 1 retouche</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Période 2 retouche</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Période 3 retouche</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Période 3, retouche</translation>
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
        <translation>Définition de la période</translation>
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
        <source>Periodic 1 met.</source>
        <translation>Méth. périodique 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Périodique 2</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Méth. périodique 2</translation>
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
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Tournées par an de nettoyage périodique et de grand nettoyage</translation>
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
        <translation>Type de période</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>% suppl. pers.</translation>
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
        <source>Physical Memory Available to Windows:</source>
        <translation>Mémoire physique disponible pour Windows :</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Mémoire physique :</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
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
        <source>Plantypes: 	%1</source>
        <translation>Types de plan : 	%1</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Attention : vous avez sélectionné des clients qui utilisent des jeux de base différents et, comme la plupart des éléments de recherche (modèles de base, profils de service, etc.) utilisent l'ID comme critère, ils peuvent entrer en conflit !</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Veuillez réduire le nombre pour pouvoir sélectionner des informations supplémentaires.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Veuillez choisir un chemin de base de données valide.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Veuillez patienter pendant le chargement
et le développement des données.</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Veuillez patienter... comptage...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Adresse postale</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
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
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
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
        <source>Problems with the current selected database path.</source>
        <translation>Problèmes avec le chemin de base de données sélectionné.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.moy.</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Program code</source>
        <translation>Code de programme</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <source>Programcodes</source>
        <translation>Codes de programme</translation>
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
        <source>Properties...</source>
        <translation>Propriétés...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Insp.qual.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Niveau de qualité</translation>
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
        <source>Quality inspec.</source>
        <translation>Insp. qualité</translation>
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
        <source>Qualityprofiles</source>
        <translation>Profils de qualité</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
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
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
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
        <source>Recalculate customer %1/%2</source>
        <translation>Recalcul du client %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Recalcul du client %1/%2 - IGNORÉ (aucun type de plan sélectionné)</translation>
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
        <source>Recalculation loop finished (%1)</source>
        <translation>Boucle de recalcul terminée (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Progression du recalcul</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Réintroduire le temps calculé à l'origine au calcul final pour un nouveau recalcul.</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refusée</translation>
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
        <source>Reload default values for this option-sheet.</source>
        <translation>Recharger les valeurs par défaut de cette feuille d'options.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Recharger les coûts salariaux sur les valeurs de coût non verrouillées.</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Rouverte pour saisie</translation>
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
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Représ.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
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
        <source>Reviewed</source>
        <translation>Révisé</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <source>Room Categories (Basis Models)</source>
        <translation>Catégories de pièce (modèles de base)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Partie de pièce</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Partie de pièce</translation>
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
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>Échange de base de données SQL (*.sde);;Tous les fichiers(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Authentification SQL Server</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SOMME</translation>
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
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Enregistrer dans la réf. rapide</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Save to quick ref. %1</source>
        <translation>Enregistrer dans la réf. rapide %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Enregistrer dans la réf. d'affichage %1</translation>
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
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Fichiers de recherche (*.seh);;Tous les fichiers (*.*)</translation>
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
        <source>Sec.</source>
        <translation>Sec.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Choisissez une base de données Paradox</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Choisissez un dossier pour les documents du client</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Choisissez un dossier pour les images du client</translation>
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
        <source>Select database connection</source>
        <translation>Choisir la connexion à la base de données</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Choisir la recherche</translation>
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
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Envoyée au serveur d'appareils</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Prog. alt. séparé</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Prog. séparé</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Profils de service</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Régler tous les facteurs sur</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Régler le facteur sur</translation>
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
        <translation>Changer de tournées</translation>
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
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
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
        <source>Show Related Images</source>
        <translation>Afficher les images associées</translation>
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
        <translation>Afficher comme</translation>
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
        <source>Show text as</source>
        <translation>Afficher le texte comme</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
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
        <source>Show used/planned time</source>
        <translation>Afficher le temps utilisé/planifié</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Affiché en texte</translation>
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
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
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
        <translation>Petites vitres</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Petites vitres</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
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
        <source>Special Sampling Plan (Joint)</source>
        <translation>Plan d'échantillonnage spécial (commun)</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Tournées de retouche spéciales</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Grand nett.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Grand nettoyage</translation>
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
        <source>Standard work on trim rounds</source>
        <translation>Travail standard sur les tournées de retouche</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Démarrer le calcul</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Démarrer le recalcul</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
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
        <source>Stop calculation</source>
        <translation>Arrêter le calcul</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Arrêter le recalcul</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Plan de stratification</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Complément de nom</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Détails de la somme, propre</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Détails de la somme, total</translation>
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
        <source>Supervisors</source>
        <translation>Superviseurs</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Temps suppl.</translation>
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
        <source>Switch between periods and time/cost.</source>
        <translation>Basculer entre les périodes et temps/coût.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Basculer entre les périodes.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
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
        <source>Team</source>
        <translation>Équipe</translation>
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
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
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
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Textes, longs</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Textes, en partie courts</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Textes, courts</translation>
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
        <source>The Floors</source>
        <translation>Les étages</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>La connexion au serveur n'est pas ouverte</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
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
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>La fréquence n'est pas valide. Veuillez saisir une fréquence valide.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>La tâche s'est terminée par une erreur inconnue.</translation>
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
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Les tables d'éléments de rapport n'ont pas les champs FolderID et Name</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>La recherche n'a donné aucun résultat ; essayez de restreindre les critères.
&#13;Une façon est de laisser l'un des critères vide.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>La base de données sélectionnée ne peut pas être renommée !
&#13;Choisissez une autre base de données et réessayez.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Aucun utilisateur n'est connecté !</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Il n'y a pas de liste d'utilisateurs.</translation>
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
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Ces tables n'ont pas été importées entièrement :
&#13;%1</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Ceci n'est PAS une base de données clients, mais une base utilisateurs.  Veuillez plutôt choisir une base de données clients.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Ceci n'est PAS une base de données utilisateurs, mais une base clients.  Veuillez plutôt choisir une base de données utilisateurs.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Le programme va se fermer, continuer ?</translation>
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
        <source>Thorough met.</source>
        <translation>Méth. approfondie</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Time/Cost</source>
        <translation>Temps/coût</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Détails temps/coût</translation>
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
        <source>Title</source>
        <translation>Titre</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Trop peu de pièces éligibles pour l'échantillon, manquantes :</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Total [%1%2]</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Temps total utilisé : %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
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
        <source>Trim - CAD graphics</source>
        <translation>Retouche - graphiques CAO</translation>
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
        <source>Trim not used ?</source>
        <translation>Retouche non utilisée ?</translation>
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
        <translation>Vrai</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Travail non attribué !</translation>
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
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Par unité</translation>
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
        <source>Update States</source>
        <translation>Mettre à jour les états</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Temps utilisé</translation>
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
        <source>User break</source>
        <translation>Interrompu par l'utilisateur</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Le fichier d'informations de la base de données utilisateurs n'existe pas !</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Gestion de la base de données utilisateurs</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation type="unfinished"></translation>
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
        <source>Visiting Adress</source>
        <translation>Adresse de visite</translation>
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
        <source>Volume based</source>
        <translation>Par volume</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Par volume av. temps</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>Modèle LF</translation>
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
        <source>Wal</source>
        <translation>Mur</translation>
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
        <source>Wall space based</source>
        <translation>Par surface de mur</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Par surface de mur av. temps</translation>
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
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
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
        <translation>Mode d'affichage du planning hebdomadaire</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semaines/an</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Texte affiché comme en-tête sur le dessin av. motifs</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Mot entier</translation>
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
        <translation>Fen</translation>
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
        <source>Window Polish</source>
        <translation>Lavage des fenêtres</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Lavage des fenêtres</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Authentification Windows</translation>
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
        <source>Work Plans</source>
        <translation>Plans de travail</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Cadence de travail</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Type de travail</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Trav.moy.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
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
        <source>Working area, m²</source>
        <translation>Surface de travail, m²</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Plan de travail</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Rattachements aux plans de travail</translation>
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
        <translation>État du travail</translation>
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
        <source>XXX</source>
        <translation>XXX</translation>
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
        <source>Xxx</source>
        <translation>Xxx</translation>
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
        <source>YES</source>
        <translation>OUI</translation>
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
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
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
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Vous devez redémarrer le programme pour que la mise à jour prenne effet.</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Toute valeur]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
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
        <source>[New]</source>
        <translation>[Nouveau]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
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
        <translation>[Lecture]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Révisé]</translation>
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
        <source>[Standard method]</source>
        <translation>[Méthode standard]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>calculée pendant ...</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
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
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/heure</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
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
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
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
        <source>w/o factor</source>
        <translation>sans facteur</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>avec facteur</translation>
    </message>
</context>
</TS>
