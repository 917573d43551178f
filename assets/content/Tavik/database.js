{
  "quizzQuestions": [
    {
      "id": 1001,
      "roundAnswer": "ÉLÉPHANT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "PHANT"}
      ],
      "roundTips": "L'éléphant d'Afrique est le plus grand animal terrestre actuel : un mâle peut dépasser six tonnes.",
      "roundListIndices": ["Quel grand mammifère d'Afrique ou d'Asie possède une trompe ?", "Ses défenses sont en ivoire."],
      "difficulty": 1
    },
    {
      "id": 1002,
      "roundAnswer": "CHOCOLAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHO"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "LAT"}
      ],
      "roundTips": "Les Aztèques buvaient déjà une boisson amère à base de cacao, bien avant que les Européens n'y ajoutent du sucre.",
      "roundListIndices": ["Quelle gourmandise est fabriquée à partir des fèves du cacaoyer ?", "À Pâques, on l'offre en forme d'œufs, de poules ou de cloches."],
      "difficulty": 1
    },
    {
      "id": 1003,
      "roundAnswer": "PAPILLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "PIL"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Ses ailes sont couvertes de minuscules écailles qui leur donnent leurs couleurs et restent collées aux doigts quand on le touche.",
      "roundListIndices": ["Quel insecte aux grandes ailes colorées naît d'une chenille ?", "Il butine les fleurs grâce à une longue trompe qu'il garde enroulée au repos."],
      "difficulty": 1
    },
    {
      "id": 1004,
      "roundAnswer": "PARIS",
      "roundRings": [{"displayOrder": 0, "syllab": "PA"}, {"displayOrder": 1, "syllab": "RIS"}],
      "roundTips": "À l'époque gallo-romaine, la ville s'appelait Lutèce ; elle doit son nom actuel au peuple gaulois des Parisii.",
      "roundListIndices": ["Quelle est la capitale de la France ?", "On la surnomme la Ville Lumière."],
      "difficulty": 1
    },
    {
      "id": 1005,
      "roundAnswer": "SOLEIL",
      "roundRings": [{"displayOrder": 0, "syllab": "SO"}, {"displayOrder": 1, "syllab": "LEIL"}],
      "roundTips": "Il contient à lui seul plus de 99 % de la masse du système solaire.",
      "roundListIndices": ["Quelle étoile éclaire et réchauffe la Terre ?", "Sa lumière met environ huit minutes à nous parvenir."],
      "difficulty": 1
    },
    {
      "id": 1006,
      "roundAnswer": "LUNE",
      "roundRings": [{"displayOrder": 0, "syllab": "LU"}, {"displayOrder": 1, "syllab": "NE"}],
      "roundTips": "Elle nous montre toujours la même face, car elle tourne sur elle-même au même rythme qu'elle tourne autour de la Terre.",
      "roundListIndices": ["Quel astre, satellite naturel de la Terre, éclaire nos nuits ?", "Neil Armstrong y a posé le pied en 1969."],
      "difficulty": 1
    },
    {
      "id": 1007,
      "roundAnswer": "POMPIER",
      "roundRings": [{"displayOrder": 0, "syllab": "POM"}, {"displayOrder": 1, "syllab": "PIER"}],
      "roundTips": "À Paris et à Marseille, ce sont des militaires : une brigade de l'armée de terre à Paris, un bataillon de la Marine à Marseille.",
      "roundListIndices": ["Quel métier consiste à éteindre les incendies et à porter secours aux victimes ?", "En France, on les appelle en composant le 18."],
      "difficulty": 1
    },
    {
      "id": 1008,
      "roundAnswer": "CAROTTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "ROT"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Les premières carottes cultivées étaient violettes ou jaunes ; la carotte orange s'est répandue à partir des Pays-Bas au XVIIe siècle.",
      "roundListIndices": ["Quel légume orange pousse sous la terre et fait le bonheur des lapins ?", "On la mange souvent râpée, en entrée."],
      "difficulty": 1
    },
    {
      "id": 1009,
      "roundAnswer": "GIRAFE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GI"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "FE"}
      ],
      "roundTips": "Malgré son long cou, elle n'a que sept vertèbres cervicales, exactement comme l'être humain.",
      "roundListIndices": ["Quel animal d'Afrique est le plus haut de tous les animaux terrestres, grâce à son très long cou ?", "Elle broute les feuilles des acacias avec une langue qui peut mesurer près d'un demi-mètre."],
      "difficulty": 1
    },
    {
      "id": 1010,
      "roundAnswer": "PIANO",
      "roundRings": [{"displayOrder": 0, "syllab": "PIA"}, {"displayOrder": 1, "syllab": "NO"}],
      "roundTips": "Son nom abrège « pianoforte », car, contrairement au clavecin, il peut jouer doucement (piano) ou fort (forte).",
      "roundListIndices": ["Quel instrument de musique possède 88 touches blanches et noires ?", "À l'intérieur, des petits marteaux frappent des cordes."],
      "difficulty": 1
    },
    {
      "id": 1011,
      "roundAnswer": "TENNIS",
      "roundRings": [{"displayOrder": 0, "syllab": "TEN"}, {"displayOrder": 1, "syllab": "NIS"}],
      "roundTips": "Il descend du jeu de paume, auquel on jouait en France dès le Moyen Âge, d'abord à main nue.",
      "roundListIndices": ["Quel sport se joue avec une raquette et une balle jaune sur un court, comme à Roland-Garros ?", "On y compte les points 15, 30, 40, puis jeu."],
      "difficulty": 1
    },
    {
      "id": 1012,
      "roundAnswer": "ESCARGOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "CAR"},
        {"displayOrder": 2, "syllab": "GOT"}
      ],
      "roundTips": "C'est un mollusque ; chaque escargot possède à la fois des organes mâles et femelles.",
      "roundListIndices": ["Quel petit animal lent porte sa coquille sur son dos ?", "En Bourgogne, on le cuisine avec du beurre à l'ail et au persil."],
      "difficulty": 1
    },
    {
      "id": 1013,
      "roundAnswer": "BOULANGER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOU"},
        {"displayOrder": 1, "syllab": "LAN"},
        {"displayOrder": 2, "syllab": "GER"}
      ],
      "roundTips": "En France, seul un artisan qui pétrit, façonne et cuit lui-même son pain sur place a le droit de porter ce nom.",
      "roundListIndices": ["Quel artisan fabrique le pain ?", "Il se lève souvent en pleine nuit pour que les baguettes soient prêtes le matin."],
      "difficulty": 1
    },
    {
      "id": 1014,
      "roundAnswer": "HIVER",
      "roundRings": [{"displayOrder": 0, "syllab": "HI"}, {"displayOrder": 1, "syllab": "VER"}],
      "roundTips": "Dans l'hémisphère sud, cette saison a lieu de juin à septembre : à Noël, c'est l'été en Australie.",
      "roundListIndices": ["Quelle saison vient juste après l'automne ?", "Dans l'hémisphère nord, elle commence vers le 21 décembre."],
      "difficulty": 1
    },
    {
      "id": 1015,
      "roundAnswer": "ARAIGNÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "RAI"},
        {"displayOrder": 2, "syllab": "GNÉE"}
      ],
      "roundTips": "À poids égal, le fil de soie de certaines espèces est plus résistant que l'acier.",
      "roundListIndices": ["Quel animal à huit pattes tisse une toile pour attraper ses proies ?", "Ce n'est pas un insecte : elle appartient à la famille des arachnides."],
      "difficulty": 1
    },
    {
      "id": 1016,
      "roundAnswer": "DAUPHIN",
      "roundRings": [{"displayOrder": 0, "syllab": "DAU"}, {"displayOrder": 1, "syllab": "PHIN"}],
      "roundTips": "Il dort en ne mettant au repos qu'une moitié de son cerveau à la fois, pour continuer à remonter respirer.",
      "roundListIndices": ["Quel mammifère marin très joueur saute hors de l'eau et communique par des sifflements ?", "Il respire par un évent situé sur le dessus de sa tête."],
      "difficulty": 1
    },
    {
      "id": 1017,
      "roundAnswer": "CITROUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "TROUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "On la confond souvent avec le potiron, mais sa tige est dure et anguleuse, alors que celle du potiron est ronde et tendre.",
      "roundListIndices": ["Dans le conte de Cendrillon, quelle grosse courge la marraine fée change-t-elle en carrosse ?", "On la creuse et on y allume une bougie pour Halloween."],
      "difficulty": 1
    },
    {
      "id": 1018,
      "roundAnswer": "BANANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Le bananier n'est pas un arbre mais une herbe géante : son « tronc » est fait de feuilles serrées les unes contre les autres.",
      "roundListIndices": ["Quel fruit jaune et allongé se pèle avant d'être mangé ?", "Elle pousse en grandes grappes appelées régimes."],
      "difficulty": 1
    },
    {
      "id": 1019,
      "roundAnswer": "SIRÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "RÈ"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Dans la mythologie grecque, ces créatures étaient d'abord des femmes-oiseaux dont le chant attirait les marins sur les récifs.",
      "roundListIndices": ["Quelle créature des légendes marines a un corps de femme et une queue de poisson ?", "Une statue d'elle, héroïne d'un conte d'Andersen, est assise sur un rocher du port de Copenhague."],
      "difficulty": 1
    },
    {
      "id": 1020,
      "roundAnswer": "ZÈBRE",
      "roundRings": [{"displayOrder": 0, "syllab": "ZÈ"}, {"displayOrder": 1, "syllab": "BRE"}],
      "roundTips": "Les rayures de chaque individu sont uniques, comme nos empreintes digitales.",
      "roundListIndices": ["Quel animal d'Afrique ressemble à un cheval rayé de noir et de blanc ?", "Les lions et les crocodiles comptent parmi ses prédateurs."],
      "difficulty": 1
    },
    {
      "id": 1021,
      "roundAnswer": "VOLCAN",
      "roundRings": [{"displayOrder": 0, "syllab": "VOL"}, {"displayOrder": 1, "syllab": "CAN"}],
      "roundTips": "Son nom vient de Vulcain, le dieu romain du feu et de la forge.",
      "roundListIndices": ["Comment appelle-t-on la montagne qui peut cracher de la lave et des cendres ?", "En Auvergne, on en compte des dizaines, tous endormis depuis des milliers d'années."],
      "difficulty": 1
    },
    {
      "id": 1022,
      "roundAnswer": "BIBLIOTHÈQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "BLI"},
        {"displayOrder": 2, "syllab": "O"},
        {"displayOrder": 3, "syllab": "THÈ"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Depuis le dépôt légal créé par François Ier en 1537, un exemplaire de chaque livre publié en France doit être remis à la bibliothèque du roi, aujourd'hui la Bibliothèque nationale.",
      "roundListIndices": ["Comment appelle-t-on le lieu où l'on peut lire et emprunter des livres ?", "On y demande souvent de parler à voix basse."],
      "difficulty": 1
    },
    {
      "id": 1023,
      "roundAnswer": "ABEILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "BEIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Une butineuse indique à ses sœurs où se trouvent les fleurs en exécutant une danse devant elles.",
      "roundListIndices": ["Quel insecte fabrique le miel ?", "Elle vit dans une ruche, autour d'une reine."],
      "difficulty": 1
    },
    {
      "id": 1024,
      "roundAnswer": "NOËL",
      "roundRings": [{"displayOrder": 0, "syllab": "NO"}, {"displayOrder": 1, "syllab": "ËL"}],
      "roundTips": "Son nom viendrait du latin « natalis », « de naissance » : on y fête la naissance de Jésus.",
      "roundListIndices": ["Quelle fête chrétienne célèbre-t-on le 25 décembre ?", "Les enfants attendent cette nuit-là le passage d'un vieil homme habillé de rouge."],
      "difficulty": 1
    },
    {
      "id": 1025,
      "roundAnswer": "CROISSANT",
      "roundRings": [{"displayOrder": 0, "syllab": "CROIS"}, {"displayOrder": 1, "syllab": "SANT"}],
      "roundTips": "Le mot « viennoiserie » rappelle la boulangerie viennoise qui fit connaître ces pâtisseries à Paris au XIXe siècle.",
      "roundListIndices": ["Quelle viennoiserie dorée et feuilletée a la forme d'un quartier de lune ?", "On la trempe volontiers dans son café ou son chocolat chaud."],
      "difficulty": 1
    },
    {
      "id": 1026,
      "roundAnswer": "KANGOUROU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KAN"},
        {"displayOrder": 1, "syllab": "GOU"},
        {"displayOrder": 2, "syllab": "ROU"}
      ],
      "roundTips": "À la naissance, le petit mesure à peine deux centimètres et rampe seul jusqu'à la poche de sa mère.",
      "roundListIndices": ["Quel animal d'Australie se déplace en sautant et porte son petit dans une poche ?", "Il s'appuie sur sa grosse queue comme sur une cinquième patte."],
      "difficulty": 1
    },
    {
      "id": 1027,
      "roundAnswer": "CHÂTEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "CHÂ"}, {"displayOrder": 1, "syllab": "TEAU"}],
      "roundTips": "La vallée de la Loire compte des dizaines de châteaux célèbres, comme Chambord et Chenonceau.",
      "roundListIndices": ["Comment appelle-t-on la demeure fortifiée d'un seigneur au Moyen Âge ?", "Il est souvent entouré de douves, que l'on franchit par un pont-levis."],
      "difficulty": 1
    },
    {
      "id": 1028,
      "roundAnswer": "CROCODILE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CRO"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "DI"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "La femelle transporte délicatement ses petits dans sa gueule pour les emmener jusqu'à l'eau.",
      "roundListIndices": ["Quel grand reptile aux mâchoires puissantes guette ses proies dans le Nil ?", "On parle de ses « larmes » pour désigner un chagrin faux."],
      "difficulty": 1
    },
    {
      "id": 1029,
      "roundAnswer": "TÉLÉPHONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TÉ"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "PHO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Alexander Graham Bell a déposé le premier brevet de cet appareil en 1876.",
      "roundListIndices": ["Quel appareil, inventé au XIXe siècle, permet de parler avec quelqu'un qui se trouve loin ?", "Aujourd'hui, il tient dans la poche et sert aussi d'appareil photo."],
      "difficulty": 1
    },
    {
      "id": 1030,
      "roundAnswer": "PARAPLUIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "PLUIE"}
      ],
      "roundTips": "Son cousin, l'ombrelle, sert au contraire à se protéger du soleil.",
      "roundListIndices": ["Quel objet ouvre-t-on au-dessus de sa tête pour se protéger de l'averse ?", "Jacques Demy en a fait le titre d'un film musical qui se passe à Cherbourg."],
      "difficulty": 1
    },
    {
      "id": 1031,
      "roundAnswer": "FOURMI",
      "roundRings": [{"displayOrder": 0, "syllab": "FOUR"}, {"displayOrder": 1, "syllab": "MI"}],
      "roundTips": "Certaines espèces d'Amérique cultivent des champignons dans leur nid pour se nourrir.",
      "roundListIndices": ["Dans la fable de La Fontaine, quel insecte refuse de prêter à manger à la cigale qui a chanté tout l'été ?", "Elle vit en colonie autour d'une reine et peut porter bien plus que son propre poids."],
      "difficulty": 1
    },
    {
      "id": 1032,
      "roundAnswer": "MARMOTTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "MOT"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Pendant ses longs mois d'hibernation, son cœur ne bat plus que quelques fois par minute.",
      "roundListIndices": ["Quel rongeur des montagnes siffle pour prévenir ses congénères d'un danger ?", "On dit de quelqu'un qui dort beaucoup qu'il dort comme elle."],
      "difficulty": 1
    },
    {
      "id": 1033,
      "roundAnswer": "GUITARE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUI"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le flamenco espagnol en a fait l'un de ses instruments emblématiques.",
      "roundListIndices": ["Quel instrument à six cordes se joue en les pinçant ou en les grattant ?", "Sa version électrique est la reine du rock."],
      "difficulty": 1
    },
    {
      "id": 1034,
      "roundAnswer": "PIRATE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Les corsaires, eux, attaquaient les navires ennemis avec l'autorisation officielle de leur roi.",
      "roundListIndices": ["Comment appelle-t-on le bandit des mers qui attaque les navires pour les piller ?", "Son drapeau noir à tête de mort porte le nom de Jolly Roger."],
      "difficulty": 1
    },
    {
      "id": 1035,
      "roundAnswer": "ÉCUREUIL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "REUIL"}
      ],
      "roundTips": "Il oublie une partie de ses cachettes, et les graines qu'il a enterrées donnent parfois naissance à de nouveaux arbres.",
      "roundListIndices": ["Quel petit rongeur roux à la queue touffue cache des noisettes pour l'hiver ?", "Il saute de branche en branche dans les forêts et les parcs."],
      "difficulty": 1
    },
    {
      "id": 1036,
      "roundAnswer": "NUAGE",
      "roundRings": [{"displayOrder": 0, "syllab": "NUA"}, {"displayOrder": 1, "syllab": "GE"}],
      "roundTips": "Un gros cumulus de beau temps contient plusieurs centaines de tonnes d'eau, réparties dans un immense volume d'air.",
      "roundListIndices": ["Comment appelle-t-on l'amas de fines gouttelettes d'eau qui flotte dans le ciel ?", "Les cumulus, les cirrus et les stratus en sont différents types."],
      "difficulty": 1
    },
    {
      "id": 1037,
      "roundAnswer": "FROMAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FRO"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "La France en produit plusieurs centaines de variétés, au lait de vache, de chèvre ou de brebis.",
      "roundListIndices": ["Quel aliment obtient-on en faisant cailler du lait, puis en égouttant et souvent en affinant le caillé ?", "Le comté, le brie et le reblochon en sont des exemples."],
      "difficulty": 1
    },
    {
      "id": 1038,
      "roundAnswer": "AFRIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "FRI"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "C'est le continent qui compte le plus de pays : cinquante-quatre États y sont membres de l'ONU.",
      "roundListIndices": ["Sur quel continent se trouvent l'Égypte, le Sénégal et le Kenya ?", "Le Sahara, le plus grand désert chaud du monde, en occupe le nord."],
      "difficulty": 1
    },
    {
      "id": 1039,
      "roundAnswer": "ITALIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "LIE"}
      ],
      "roundTips": "Deux petits États indépendants se trouvent à l'intérieur de ses frontières : le Vatican et Saint-Marin.",
      "roundListIndices": ["Quel pays européen a la forme d'une botte ?", "Sa capitale est Rome."],
      "difficulty": 1
    },
    {
      "id": 1040,
      "roundAnswer": "NATATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Le crawl est la nage la plus rapide : c'est celle que choisissent presque tous les nageurs dans les courses de nage libre.",
      "roundListIndices": ["Quel sport pratique-t-on en crawl, en brasse, en dos ou en papillon ?", "Aux Jeux olympiques, on le pratique dans un bassin de cinquante mètres."],
      "difficulty": 1
    },
    {
      "id": 1041,
      "roundAnswer": "HÉRISSON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "RIS"},
        {"displayOrder": 2, "syllab": "SON"}
      ],
      "roundTips": "Un adulte porte plusieurs milliers de piquants, qui sont des poils durcis.",
      "roundListIndices": ["Quel petit mammifère couvert de piquants se roule en boule quand il a peur ?", "Il sort la nuit pour manger des limaces, des vers et des insectes."],
      "difficulty": 1
    },
    {
      "id": 1042,
      "roundAnswer": "DICTIONNAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DIC"},
        {"displayOrder": 1, "syllab": "TION"},
        {"displayOrder": 2, "syllab": "NAI"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "L'Académie française a publié la première édition du sien en 1694.",
      "roundListIndices": ["Quel livre donne la définition et l'orthographe des mots, rangés par ordre alphabétique ?", "Le Larousse et le Robert sont les plus connus en France."],
      "difficulty": 1
    },
    {
      "id": 1043,
      "roundAnswer": "TORTUE",
      "roundRings": [{"displayOrder": 0, "syllab": "TOR"}, {"displayOrder": 1, "syllab": "TUE"}],
      "roundTips": "Certaines tortues géantes des îles Galápagos vivent plus de cent ans.",
      "roundListIndices": ["Quel reptile se protège en rentrant la tête dans sa carapace ?", "Dans une fable de La Fontaine, elle bat le lièvre à la course."],
      "difficulty": 1
    },
    {
      "id": 1044,
      "roundAnswer": "GRENOUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GRE"},
        {"displayOrder": 1, "syllab": "NOUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle respire aussi par la peau, qu'elle doit garder humide.",
      "roundListIndices": ["Quel amphibien vert coasse au bord des mares et commence sa vie sous forme de têtard ?", "Dans les contes, un baiser la change parfois en prince."],
      "difficulty": 1
    },
    {
      "id": 1045,
      "roundAnswer": "THERMOMÈTRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "THER"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "MÈ"},
        {"displayOrder": 3, "syllab": "TRE"}
      ],
      "roundTips": "Au XVIIIe siècle, l'astronome suédois Anders Celsius a proposé l'échelle de température en degrés qui porte son nom.",
      "roundListIndices": ["Quel instrument sert à mesurer la température ?", "On s'en sert pour savoir si l'on a de la fièvre."],
      "difficulty": 1
    },
    {
      "id": 1046,
      "roundAnswer": "CRÊPE",
      "roundRings": [{"displayOrder": 0, "syllab": "CRÊ"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "La tradition veut qu'on la fasse sauter en tenant une pièce dans l'autre main pour avoir de la chance toute l'année.",
      "roundListIndices": ["Quelle fine galette de farine de froment fait-on sauter dans la poêle à la Chandeleur ?", "On la garnit volontiers de sucre, de confiture ou de chocolat."],
      "difficulty": 1
    },
    {
      "id": 1047,
      "roundAnswer": "BAGUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "GUET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Le savoir-faire artisanal de ce pain est inscrit au patrimoine culturel immatériel de l'UNESCO depuis 2022.",
      "roundListIndices": ["Quel pain long et croustillant est l'un des symboles de la France ?", "À la boulangerie, certains la demandent « bien cuite », d'autres « pas trop cuite »."],
      "difficulty": 1
    },
    {
      "id": 1048,
      "roundAnswer": "CANADA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "DA"}
      ],
      "roundTips": "C'est le pays qui possède le plus long littoral du monde.",
      "roundListIndices": ["Quel pays, le deuxième plus vaste du monde, porte une feuille d'érable sur son drapeau ?", "On y parle anglais et français, notamment au Québec."],
      "difficulty": 1
    },
    {
      "id": 1049,
      "roundAnswer": "JAPON",
      "roundRings": [{"displayOrder": 0, "syllab": "JA"}, {"displayOrder": 1, "syllab": "PON"}],
      "roundTips": "Il compte des milliers d'îles, mais les quatre plus grandes rassemblent presque toute la population.",
      "roundListIndices": ["Quel pays d'Asie est surnommé « le pays du Soleil-Levant » ?", "Sa capitale est Tokyo."],
      "difficulty": 1
    },
    {
      "id": 1050,
      "roundAnswer": "ÉGYPTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "GYP"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "La grande majorité de ses habitants vivent dans la vallée et le delta du Nil, qui ne couvrent qu'une petite partie du pays.",
      "roundListIndices": ["Dans quel pays se dressent les pyramides de Gizeh ?", "Le Nil le traverse du sud au nord."],
      "difficulty": 1
    },
    {
      "id": 1051,
      "roundAnswer": "SEINE",
      "roundRings": [{"displayOrder": 0, "syllab": "SEI"}, {"displayOrder": 1, "syllab": "NE"}],
      "roundTips": "Plus de trente ponts le franchissent dans Paris, le plus ancien étant, malgré son nom, le Pont-Neuf.",
      "roundListIndices": ["Quel fleuve traverse Paris ?", "Il se jette dans la Manche, entre Le Havre et Honfleur."],
      "difficulty": 1
    },
    {
      "id": 1052,
      "roundAnswer": "CORSE",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Napoléon Bonaparte est né à Ajaccio en 1769, un an après le rattachement de l'île à la France.",
      "roundListIndices": ["Quelle île française de la Méditerranée est surnommée « l'île de Beauté » ?", "Ajaccio et Bastia en sont les plus grandes villes."],
      "difficulty": 1
    },
    {
      "id": 1053,
      "roundAnswer": "SATURNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "TUR"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle est si peu dense qu'elle flotterait sur l'eau, si l'on trouvait une baignoire assez grande pour la contenir.",
      "roundListIndices": ["Quelle planète est célèbre pour ses magnifiques anneaux ?", "C'est la sixième planète à partir du Soleil."],
      "difficulty": 1
    },
    {
      "id": 1054,
      "roundAnswer": "ARBITRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "BI"},
        {"displayOrder": 2, "syllab": "TRE"}
      ],
      "roundTips": "Les cartons jaune et rouge ont été utilisés pour la première fois lors de la Coupe du monde de 1970.",
      "roundListIndices": ["Comment appelle-t-on la personne qui fait respecter les règles pendant un match ?", "Au football, il peut sortir un carton jaune ou un carton rouge."],
      "difficulty": 1
    },
    {
      "id": 1055,
      "roundAnswer": "MARSEILLAISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "SEIL"},
        {"displayOrder": 2, "syllab": "LAI"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Elle doit son nom aux volontaires venus de Marseille, qui la chantèrent en arrivant à Paris.",
      "roundListIndices": ["Quel est l'hymne national de la France ?", "Rouget de Lisle l'a composé à Strasbourg en 1792."],
      "difficulty": 1
    },
    {
      "id": 1056,
      "roundAnswer": "ASTÉRIX",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "RIX"}
      ],
      "roundTips": "Il a été créé en 1959 par le scénariste René Goscinny et le dessinateur Albert Uderzo.",
      "roundListIndices": ["Quel petit guerrier gaulois tire sa force d'une potion magique ?", "Son meilleur ami, très gros, est tombé dans la marmite de potion quand il était petit."],
      "difficulty": 1
    },
    {
      "id": 1057,
      "roundAnswer": "TINTIN",
      "roundRings": [{"displayOrder": 0, "syllab": "TIN"}, {"displayOrder": 1, "syllab": "TIN"}],
      "roundTips": "Dans l'album « On a marché sur la Lune », paru en 1954, il pose le pied sur la Lune quinze ans avant Neil Armstrong.",
      "roundListIndices": ["Quel jeune reporter à la houppe parcourt le monde avec son chien Milou ?", "Il a été créé par le dessinateur belge Hergé."],
      "difficulty": 1
    },
    {
      "id": 1058,
      "roundAnswer": "PINOCCHIO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "NOC"},
        {"displayOrder": 2, "syllab": "CHIO"}
      ],
      "roundTips": "Ses aventures ont été écrites par l'Italien Carlo Collodi au début des années 1880.",
      "roundListIndices": ["Quel pantin de bois voit son nez s'allonger chaque fois qu'il ment ?", "Il a été sculpté par un vieux menuisier nommé Geppetto."],
      "difficulty": 1
    },
    {
      "id": 1059,
      "roundAnswer": "AUBERGINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AU"},
        {"displayOrder": 1, "syllab": "BER"},
        {"displayOrder": 2, "syllab": "GI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "En anglais américain, on l'appelle « eggplant », car certaines variétés sont blanches et ressemblent à des œufs.",
      "roundListIndices": ["Quel légume à la peau violette et brillante entre dans la ratatouille et la moussaka ?", "Pour les botanistes, c'est un fruit, cousin de la tomate."],
      "difficulty": 1
    },
    {
      "id": 1060,
      "roundAnswer": "CANARD",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "NARD"}],
      "roundTips": "L'expression viendrait de la chasse à cet oiseau, que l'on pratiquait à l'affût, immobile dans le froid.",
      "roundListIndices": ["Selon l'expression, quel froid fait-il quand il fait très, très froid ?", "C'est un oiseau aquatique au bec plat."],
      "difficulty": 1
    },
    {
      "id": 1061,
      "roundAnswer": "ASCENSEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "CEN"},
        {"displayOrder": 2, "syllab": "SEUR"}
      ],
      "roundTips": "En supprimant le risque de chute, ce frein de sécurité, présenté à New York en 1854, a rendu possibles les gratte-ciel.",
      "roundListIndices": ["Quel appareil permet de monter d'étage en étage sans emprunter l'escalier ?", "Elisha Otis l'a rendu sûr en inventant un frein qui bloque la cabine si le câble casse."],
      "difficulty": 1
    },
    {
      "id": 1062,
      "roundAnswer": "BOUGIE",
      "roundRings": [{"displayOrder": 0, "syllab": "BOU"}, {"displayOrder": 1, "syllab": "GIE"}],
      "roundTips": "Son nom vient de Béjaïa, une ville d'Algérie autrefois appelée Bougie, d'où l'on importait de la cire au Moyen Âge.",
      "roundListIndices": ["Quel objet de cire, muni d'une mèche, éclaire quand on l'allume ?", "On en souffle sur les gâteaux d'anniversaire."],
      "difficulty": 1
    },
    {
      "id": 1063,
      "roundAnswer": "TOBOGGAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TO"},
        {"displayOrder": 1, "syllab": "BOG"},
        {"displayOrder": 2, "syllab": "GAN"}
      ],
      "roundTips": "Le mot vient d'une langue amérindienne du Canada, où il désignait un traîneau.",
      "roundListIndices": ["Sur quelle piste en pente glisse-t-on dans les aires de jeux ?", "Les parcs aquatiques en ont des géants, qui finissent dans l'eau."],
      "difficulty": 1
    },
    {
      "id": 1064,
      "roundAnswer": "MARIONNETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "RION"},
        {"displayOrder": 2, "syllab": "NET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Guignol a été créé vers 1808 par Laurent Mourguet, un ancien ouvrier de la soie lyonnais.",
      "roundListIndices": ["Quelle figurine anime-t-on avec des fils ou en y glissant la main ?", "Guignol, né à Lyon, en est la plus célèbre en France."],
      "difficulty": 1
    },
    {
      "id": 1065,
      "roundAnswer": "SAPIN",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "PIN"}],
      "roundTips": "L'une des plus anciennes mentions d'un arbre de Noël décoré se trouve à Sélestat, en Alsace, en 1521.",
      "roundListIndices": ["Quel conifère décore-t-on pour les fêtes de fin d'année ?", "Ses aiguilles restent vertes tout l'hiver."],
      "difficulty": 1
    },
    {
      "id": 1066,
      "roundAnswer": "IGLOO",
      "roundRings": [{"displayOrder": 0, "syllab": "I"}, {"displayOrder": 1, "syllab": "GLOO"}],
      "roundTips": "La neige contient beaucoup d'air, ce qui en fait un bon isolant : à l'intérieur, il fait bien moins froid que dehors.",
      "roundListIndices": ["Quel abri en blocs de neige les Inuits construisaient-ils pour leurs voyages de chasse ?", "Il a la forme d'un dôme."],
      "difficulty": 1
    },
    {
      "id": 1067,
      "roundAnswer": "PANDA",
      "roundRings": [{"displayOrder": 0, "syllab": "PAN"}, {"displayOrder": 1, "syllab": "DA"}],
      "roundTips": "Le bambou étant peu nourrissant, il passe plus de dix heures par jour à manger.",
      "roundListIndices": ["Quel ours noir et blanc des montagnes de Chine se nourrit presque uniquement de bambou ?", "Il est l'emblème du WWF, une grande association de protection de la nature."],
      "difficulty": 1
    },
    {
      "id": 1068,
      "roundAnswer": "KOALA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KO"},
        {"displayOrder": 1, "syllab": "A"},
        {"displayOrder": 2, "syllab": "LA"}
      ],
      "roundTips": "Les feuilles d'eucalyptus lui apportent si peu d'énergie qu'il dort jusqu'à vingt heures par jour.",
      "roundListIndices": ["Quel marsupial australien vit dans les eucalyptus et dort presque toute la journée ?", "On le prend souvent pour un ours, ce qu'il n'est pas."],
      "difficulty": 1
    },
    {
      "id": 1069,
      "roundAnswer": "CASTOR",
      "roundRings": [{"displayOrder": 0, "syllab": "CAS"}, {"displayOrder": 1, "syllab": "TOR"}],
      "roundTips": "Il est l'un des emblèmes du Canada et figure sur la pièce de cinq cents.",
      "roundListIndices": ["Quel rongeur construit des barrages de branches sur les rivières ?", "Sa queue est plate et couverte d'écailles."],
      "difficulty": 1
    },
    {
      "id": 1070,
      "roundAnswer": "CHAMEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "MEAU"}],
      "roundTips": "Ses bosses ne contiennent pas d'eau, mais des réserves de graisse.",
      "roundListIndices": ["Quel animal du désert possède deux bosses ?", "Son cousin à une seule bosse s'appelle le dromadaire."],
      "difficulty": 1
    },
    {
      "id": 1071,
      "roundAnswer": "COCCINELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COC"},
        {"displayOrder": 1, "syllab": "CI"},
        {"displayOrder": 2, "syllab": "NEL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Elle dévore les pucerons : une seule peut en manger des dizaines par jour.",
      "roundListIndices": ["Quel petit insecte rouge à points noirs est l'ami des jardiniers ?", "On la surnomme la « bête à bon Dieu »."],
      "difficulty": 1
    },
    {
      "id": 1072,
      "roundAnswer": "TOURNESOL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TOUR"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "SOL"}
      ],
      "roundTips": "Ce sont surtout les jeunes plants qui suivent le soleil ; une fois épanouie, la fleur reste en général tournée vers l'est.",
      "roundListIndices": ["Quelle grande fleur jaune suit la course du soleil dans le ciel ?", "On tire de l'huile de ses graines."],
      "difficulty": 1
    },
    {
      "id": 1073,
      "roundAnswer": "COQUELICOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "COT"}
      ],
      "roundTips": "Au Royaume-Uni, elle est le symbole du souvenir des soldats morts à la guerre.",
      "roundListIndices": ["Quelle fleur rouge aux pétales fragiles pousse au bord des champs de blé ?", "Ses pétales ressemblent à du papier de soie froissé."],
      "difficulty": 1
    },
    {
      "id": 1074,
      "roundAnswer": "MUGUET",
      "roundRings": [{"displayOrder": 0, "syllab": "MU"}, {"displayOrder": 1, "syllab": "GUET"}],
      "roundTips": "Toute la plante est toxique : il ne faut jamais la manger.",
      "roundListIndices": ["Quelle petite fleur blanche en clochettes offre-t-on le 1er mai ?", "Elle est censée porter bonheur à celui qui la reçoit."],
      "difficulty": 1
    },
    {
      "id": 1075,
      "roundAnswer": "DINOSAURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DI"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "SAU"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Leur disparition serait due en grande partie à la chute d'un astéroïde dans l'actuel Mexique.",
      "roundListIndices": ["Comment appelle-t-on les grands reptiles disparus il y a environ 66 millions d'années, comme le tyrannosaure ?", "Les oiseaux d'aujourd'hui sont leurs descendants."],
      "difficulty": 1
    },
    {
      "id": 1076,
      "roundAnswer": "CHEVALIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "LIER"}
      ],
      "roundTips": "Lors de la cérémonie de l'adoubement, le futur chevalier recevait son épée et ses éperons.",
      "roundListIndices": ["Comment appelait-on, au Moyen Âge, le guerrier noble qui combattait en selle, armé d'une lance ?", "Il portait une armure et combattait à la lance et à l'épée."],
      "difficulty": 1
    },
    {
      "id": 1077,
      "roundAnswer": "MOMIE",
      "roundRings": [{"displayOrder": 0, "syllab": "MO"}, {"displayOrder": 1, "syllab": "MIE"}],
      "roundTips": "Selon l'historien grec Hérodote, l'embaumement durait soixante-dix jours.",
      "roundListIndices": ["Comment appelle-t-on un corps embaumé et entouré de bandelettes, comme ceux de l'Égypte ancienne ?", "Pour la préparer, les embaumeurs retiraient le cerveau par le nez."],
      "difficulty": 1
    },
    {
      "id": 1078,
      "roundAnswer": "FLAMANT",
      "roundRings": [{"displayOrder": 0, "syllab": "FLA"}, {"displayOrder": 1, "syllab": "MANT"}],
      "roundTips": "Sa couleur rose vient des pigments des petites crevettes et des algues qu'il mange.",
      "roundListIndices": ["Quel grand échassier rose dort souvent sur une seule patte ?", "Il filtre sa nourriture la tête à l'envers, le bec dans l'eau."],
      "difficulty": 1
    },
    {
      "id": 1079,
      "roundAnswer": "CIGALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Sa larve vit plusieurs années sous terre avant d'en sortir pour devenir adulte.",
      "roundListIndices": ["Quel insecte chante tout l'été dans le Midi en faisant vibrer des membranes de son abdomen ?", "Seuls les mâles chantent, pour attirer les femelles."],
      "difficulty": 1
    },
    {
      "id": 1080,
      "roundAnswer": "DENTISTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DEN"},
        {"displayOrder": 1, "syllab": "TIS"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "L'émail qui recouvre nos dents est la matière la plus dure du corps humain.",
      "roundListIndices": ["Quel spécialiste soigne les caries ?", "On lui rend visite au moins une fois par an pour un contrôle."],
      "difficulty": 1
    },
    {
      "id": 1081,
      "roundAnswer": "CONFITURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "FI"},
        {"displayOrder": 2, "syllab": "TU"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le sucre, en grande quantité, empêche les microbes de se développer : c'est pourquoi elle se conserve longtemps.",
      "roundListIndices": ["Comment appelle-t-on les fruits cuits longuement avec du sucre, que l'on étale sur une tartine ?", "On la conserve dans des pots de verre."],
      "difficulty": 1
    },
    {
      "id": 1082,
      "roundAnswer": "MARSEILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "SEIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle a été fondée vers 600 av. J.-C. par des Grecs venus de Phocée, qui l'appelèrent Massalia.",
      "roundListIndices": ["Quelle grande ville française, fondée par des marins grecs, est célèbre pour son Vieux-Port ?", "La basilique Notre-Dame-de-la-Garde, surnommée « la Bonne Mère », veille sur elle."],
      "difficulty": 2
    },
    {
      "id": 1083,
      "roundAnswer": "CAMEMBERT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "MEM"},
        {"displayOrder": 2, "syllab": "BERT"}
      ],
      "roundTips": "La tradition attribue son invention à Marie Harel, une fermière normande de la fin du XVIIIe siècle.",
      "roundListIndices": ["Quel fromage normand à pâte molle et à croûte fleurie est vendu dans une boîte ronde en bois ?", "Il porte le nom d'un petit village de l'Orne."],
      "difficulty": 2
    },
    {
      "id": 1084,
      "roundAnswer": "PYRAMIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PY"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "La grande pyramide de Khéops, à Gizeh, est la seule des Sept Merveilles du monde antique encore debout.",
      "roundListIndices": ["Quel monument de l'Égypte ancienne servait de tombeau à des pharaons comme Khéops ?", "Sa base est carrée et ses quatre faces sont des triangles."],
      "difficulty": 2
    },
    {
      "id": 1085,
      "roundAnswer": "NAPOLÉON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NA"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "LÉ"},
        {"displayOrder": 3, "syllab": "ON"}
      ],
      "roundTips": "Il fit rédiger le Code civil de 1804, qui inspire encore le droit de nombreux pays.",
      "roundListIndices": ["Quel empereur des Français fut définitivement vaincu à Waterloo en 1815 ?", "Il fut sacré empereur à Notre-Dame de Paris en 1804."],
      "difficulty": 2
    },
    {
      "id": 1086,
      "roundAnswer": "MERCURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MER"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Elle n'a aucune lune et fait le tour du Soleil en seulement 88 jours.",
      "roundListIndices": ["Quelle est la planète la plus proche du Soleil ?", "Elle porte le nom du messager des dieux romains."],
      "difficulty": 2
    },
    {
      "id": 1087,
      "roundAnswer": "JUPITER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JU"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "TER"}
      ],
      "roundTips": "C'est une géante gazeuse, composée surtout d'hydrogène et d'hélium.",
      "roundListIndices": ["Quelle est la plus grosse planète du système solaire ?", "Sa Grande Tache rouge est une tempête plus large que la Terre."],
      "difficulty": 2
    },
    {
      "id": 1088,
      "roundAnswer": "OXYGÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "XY"},
        {"displayOrder": 2, "syllab": "GÈ"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "C'est le chimiste Antoine Lavoisier qui lui a donné son nom, à la fin du XVIIIe siècle.",
      "roundListIndices": ["Quel gaz, indispensable à notre respiration, forme environ 21 % de l'air ?", "Les plantes vertes le rejettent quand elles sont exposées à la lumière."],
      "difficulty": 2
    },
    {
      "id": 1089,
      "roundAnswer": "CIGOGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "GNE"}
      ],
      "roundTips": "La plupart des individus d'Europe migrent chaque automne vers l'Afrique pour y passer l'hiver.",
      "roundListIndices": ["Quel grand oiseau blanc aux pattes rouges, emblème de l'Alsace, installe son nid sur les toits et les clochers ?", "Selon la légende, c'est lui qui apporte les bébés."],
      "difficulty": 2
    },
    {
      "id": 1090,
      "roundAnswer": "BOUILLABAISSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOUIL"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "BAIS"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Son nom viendrait du provençal : quand ça bout, on baisse le feu.",
      "roundListIndices": ["Quelle soupe de poissons de roche est la grande spécialité de Marseille ?", "On la sert avec des croûtons frottés d'ail et une sauce appelée rouille."],
      "difficulty": 2
    },
    {
      "id": 1091,
      "roundAnswer": "RATATOUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "TOUIL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Dans la recette traditionnelle, chaque légume est d'abord revenu à part avant d'être mijoté avec les autres.",
      "roundListIndices": ["Quel plat provençal fait mijoter ensemble aubergines, courgettes, poivrons et tomates ?", "Un film d'animation de Pixar porte son nom, avec un rat qui rêve d'être cuisinier."],
      "difficulty": 2
    },
    {
      "id": 1092,
      "roundAnswer": "MOZART",
      "roundRings": [{"displayOrder": 0, "syllab": "MO"}, {"displayOrder": 1, "syllab": "ZART"}],
      "roundTips": "Il a composé plus de six cents œuvres avant de mourir à seulement 35 ans.",
      "roundListIndices": ["Quel compositeur autrichien, enfant prodige, a écrit l'opéra « La Flûte enchantée » ?", "Il est né à Salzbourg en 1756."],
      "difficulty": 2
    },
    {
      "id": 1093,
      "roundAnswer": "PICASSO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "CAS"},
        {"displayOrder": 2, "syllab": "SO"}
      ],
      "roundTips": "Il a passé la plus grande partie de sa vie en France, où il est mort en 1973.",
      "roundListIndices": ["Quel peintre espagnol a inventé le cubisme avec Georges Braque ?", "Il a peint « Guernica » en 1937, après le bombardement d'une ville basque."],
      "difficulty": 2
    },
    {
      "id": 1094,
      "roundAnswer": "CATHÉDRALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "THÉ"},
        {"displayOrder": 2, "syllab": "DRA"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Le mot vient de « cathèdre », le nom du siège de l'évêque.",
      "roundListIndices": ["Comment appelle-t-on l'église principale d'un diocèse, où siège l'évêque ?", "Celle de Chartres est célèbre pour ses vitraux d'un bleu profond."],
      "difficulty": 2
    },
    {
      "id": 1095,
      "roundAnswer": "MARATHON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "THON"}
      ],
      "roundTips": "Sa distance officielle a été reprise du parcours des Jeux olympiques de Londres, en 1908.",
      "roundListIndices": ["Quelle course à pied mesure 42,195 kilomètres ?", "Elle porte le nom d'une ville grecque où les Athéniens vainquirent les Perses."],
      "difficulty": 2
    },
    {
      "id": 1096,
      "roundAnswer": "RUGBY",
      "roundRings": [{"displayOrder": 0, "syllab": "RUG"}, {"displayOrder": 1, "syllab": "BY"}],
      "roundTips": "Selon la légende, il serait né en 1823, quand un élève d'une école anglaise prit le ballon à la main pendant un match de football.",
      "roundListIndices": ["Quel sport se joue avec un ballon ovale que l'on ne peut passer à la main que vers l'arrière ?", "Le Tournoi des Six Nations en est la grande compétition européenne."],
      "difficulty": 2
    },
    {
      "id": 1097,
      "roundAnswer": "VERSAILLES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VER"},
        {"displayOrder": 1, "syllab": "SAIL"},
        {"displayOrder": 2, "syllab": "LES"}
      ],
      "roundTips": "Le traité de paix qui mit fin à la Première Guerre mondiale y fut signé en 1919, dans la galerie des Glaces.",
      "roundListIndices": ["Dans quel château Louis XIV installa-t-il la cour en 1682 ?", "Sa galerie des Glaces compte 357 miroirs."],
      "difficulty": 2
    },
    {
      "id": 1098,
      "roundAnswer": "VENISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VE"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Elle est bâtie sur plus d'une centaine de petites îles, reliées entre elles par des centaines de ponts.",
      "roundListIndices": ["Quelle ville italienne est construite sur une lagune, avec des canaux en guise de rues ?", "On s'y déplace en gondole ou en vaporetto."],
      "difficulty": 2
    },
    {
      "id": 1099,
      "roundAnswer": "AMAZONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "ZO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Le fleuve doit son nom aux guerrières de la mythologie grecque, auxquelles un explorateur espagnol compara des combattantes rencontrées sur ses rives.",
      "roundListIndices": ["Quel fleuve d'Amérique du Sud est le plus puissant du monde par son débit ?", "Il traverse la plus grande forêt tropicale de la planète."],
      "difficulty": 2,
      "answerGender": "f"
    },
    {
      "id": 1100,
      "roundAnswer": "SAHARA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "HA"},
        {"displayOrder": 2, "syllab": "RA"}
      ],
      "roundTips": "Son nom vient de l'arabe et signifie tout simplement « désert ».",
      "roundListIndices": ["Quel est le plus grand désert chaud du monde ?", "Il s'étend sur une grande partie du nord de l'Afrique."],
      "difficulty": 2
    },
    {
      "id": 1101,
      "roundAnswer": "EVEREST",
      "roundRings": [
        {"displayOrder": 0, "syllab": "E"},
        {"displayOrder": 1, "syllab": "VE"},
        {"displayOrder": 2, "syllab": "REST"}
      ],
      "roundTips": "Edmund Hillary et Tenzing Norgay en atteignirent le sommet pour la première fois en 1953.",
      "roundListIndices": ["Quel est le plus haut sommet du monde ?", "Il se dresse à la frontière du Népal et de la Chine."],
      "difficulty": 2
    },
    {
      "id": 1102,
      "roundAnswer": "BALEINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "LEI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "La baleine bleue est le plus grand animal ayant jamais vécu : elle peut atteindre trente mètres de long.",
      "roundListIndices": ["Quel mammifère marin géant filtre l'eau de mer avec ses fanons pour se nourrir de krill ?", "La plus grande de ses espèces est dite « bleue »."],
      "difficulty": 2
    },
    {
      "id": 1103,
      "roundAnswer": "PHARE",
      "roundRings": [{"displayOrder": 0, "syllab": "PHA"}, {"displayOrder": 1, "syllab": "RE"}],
      "roundTips": "Le mot vient de l'île de Pharos, près d'Alexandrie, où se dressait la plus célèbre de ces tours dans l'Antiquité.",
      "roundListIndices": ["Quelle tour, construite sur la côte ou sur un rocher, guide les navires la nuit grâce à sa lumière ?", "Ses gardiens vivaient autrefois isolés, parfois en pleine mer."],
      "difficulty": 2
    },
    {
      "id": 1104,
      "roundAnswer": "LAVANDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "VAN"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Son nom viendrait du latin « lavare », laver, car on en parfumait l'eau de la toilette.",
      "roundListIndices": ["Quelle plante aux fleurs violettes et parfumées colore les champs de Provence en été ?", "On en glisse des sachets dans les armoires pour parfumer le linge."],
      "difficulty": 2
    },
    {
      "id": 1105,
      "roundAnswer": "HIPPOPOTAME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HIP"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "TA"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Sa peau sécrète un liquide rougeâtre qui la protège du soleil.",
      "roundListIndices": ["Quel gros mammifère africain passe ses journées dans l'eau et sort brouter la nuit ?", "Son nom grec signifie « cheval de rivière »."],
      "difficulty": 2
    },
    {
      "id": 1106,
      "roundAnswer": "VERCINGÉTORIX",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VER"},
        {"displayOrder": 1, "syllab": "CIN"},
        {"displayOrder": 2, "syllab": "GÉ"},
        {"displayOrder": 3, "syllab": "TO"},
        {"displayOrder": 4, "syllab": "RIX"}
      ],
      "roundTips": "Emmené à Rome, il y fut exécuté quelques années plus tard, après le triomphe de César.",
      "roundListIndices": ["Quel chef gaulois rendit les armes à Jules César après le siège d'Alésia ?", "Il avait d'abord repoussé les Romains à Gergovie."],
      "difficulty": 2
    },
    {
      "id": 1107,
      "roundAnswer": "IMPRIMERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IM"},
        {"displayOrder": 1, "syllab": "PRI"},
        {"displayOrder": 2, "syllab": "ME"},
        {"displayOrder": 3, "syllab": "RIE"}
      ],
      "roundTips": "La Bible de Gutenberg, achevée vers 1455, est l'un des premiers grands livres imprimés en Europe.",
      "roundListIndices": ["Quelle technique Gutenberg a-t-il mise au point vers 1450 avec ses caractères mobiles en métal ?", "Elle a permis de reproduire les livres bien plus vite qu'en les copiant à la main."],
      "difficulty": 2
    },
    {
      "id": 1108,
      "roundAnswer": "PASTEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "PAS"}, {"displayOrder": 1, "syllab": "TEUR"}],
      "roundTips": "Le premier à recevoir ce vaccin fut Joseph Meister, un jeune garçon mordu par un chien enragé.",
      "roundListIndices": ["Quel savant français a mis au point le vaccin contre la rage en 1885 ?", "Un procédé de conservation des aliments par la chaleur porte son nom."],
      "difficulty": 2
    },
    {
      "id": 1109,
      "roundAnswer": "CURIE",
      "roundRings": [{"displayOrder": 0, "syllab": "CU"}, {"displayOrder": 1, "syllab": "RIE"}],
      "roundTips": "En 1903, elle est devenue la première femme à recevoir un prix Nobel.",
      "roundListIndices": ["Quel est le nom de famille de Marie, la savante née en Pologne qui reçut deux prix Nobel, en physique puis en chimie ?", "Avec son mari Pierre, elle a découvert le polonium et le radium."],
      "difficulty": 2
    },
    {
      "id": 1110,
      "roundAnswer": "BEETHOVEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BEE"},
        {"displayOrder": 1, "syllab": "THO"},
        {"displayOrder": 2, "syllab": "VEN"}
      ],
      "roundTips": "L'« Hymne à la joie », tiré de cette symphonie, est devenu l'hymne de l'Union européenne.",
      "roundListIndices": ["Quel compositeur allemand a écrit sa Neuvième Symphonie alors qu'il était devenu sourd ?", "Il est né à Bonn en 1770."],
      "difficulty": 2
    },
    {
      "id": 1111,
      "roundAnswer": "JUDO",
      "roundRings": [{"displayOrder": 0, "syllab": "JU"}, {"displayOrder": 1, "syllab": "DO"}],
      "roundTips": "Son nom signifie « la voie de la souplesse ».",
      "roundListIndices": ["Quel art martial japonais, fondé par Jigoro Kano, est devenu sport olympique en 1964 ?", "Les combattants portent un kimono et une ceinture dont la couleur indique le niveau."],
      "difficulty": 2
    },
    {
      "id": 1112,
      "roundAnswer": "PÉTANQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "TAN"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Son nom vient du provençal « pè tancat », qui signifie « pieds ancrés ».",
      "roundListIndices": ["Quel jeu de boules, né à La Ciotat en 1907, se joue les pieds joints dans un cercle ?", "Il faut placer ses boules le plus près possible du cochonnet."],
      "difficulty": 2
    },
    {
      "id": 1113,
      "roundAnswer": "BOUSSOLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOUS"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Son aiguille indique le nord magnétique, qui ne se trouve pas exactement au pôle Nord géographique.",
      "roundListIndices": ["Quel instrument muni d'une aiguille aimantée indique le nord ?", "Les randonneurs s'en servent avec une carte."],
      "difficulty": 2
    },
    {
      "id": 1114,
      "roundAnswer": "MÉDUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "DU"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Elle n'a ni cerveau, ni cœur, ni os, et son corps est composé à plus de 95 % d'eau.",
      "roundListIndices": ["Quel animal marin gélatineux peut piquer les baigneurs avec ses filaments ?", "Elle porte le nom d'une Gorgone dont le regard changeait les hommes en pierre."],
      "difficulty": 2,
      "answerGender": "f"
    },
    {
      "id": 1115,
      "roundAnswer": "CAMÉLÉON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "MÉ"},
        {"displayOrder": 2, "syllab": "LÉ"},
        {"displayOrder": 3, "syllab": "ON"}
      ],
      "roundTips": "Il change surtout de couleur pour communiquer ou régler sa température, bien plus que pour se camoufler.",
      "roundListIndices": ["Quel reptile peut changer de couleur et bouger ses deux yeux indépendamment l'un de l'autre ?", "Il attrape les insectes d'un coup de langue plus longue que son corps."],
      "difficulty": 2
    },
    {
      "id": 1116,
      "roundAnswer": "MONTGOLFIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MONT"},
        {"displayOrder": 1, "syllab": "GOL"},
        {"displayOrder": 2, "syllab": "FIÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "En 1783, à Versailles, un mouton, un canard et un coq furent ses tout premiers passagers.",
      "roundListIndices": ["Comment appelle-t-on le ballon à air chaud qui emporte une nacelle dans les airs ?", "Il porte le nom de deux frères papetiers d'Annonay."],
      "difficulty": 2
    },
    {
      "id": 1117,
      "roundAnswer": "BRUXELLES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BRU"},
        {"displayOrder": 1, "syllab": "XEL"},
        {"displayOrder": 2, "syllab": "LES"}
      ],
      "roundTips": "Elle accueille plusieurs grandes institutions de l'Union européenne, dont la Commission européenne.",
      "roundListIndices": ["Quelle est la capitale de la Belgique ?", "Sa Grand-Place est bordée de maisons richement décorées."],
      "difficulty": 2
    },
    {
      "id": 1118,
      "roundAnswer": "AUSTRALIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AUS"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "LIE"}
      ],
      "roundTips": "La Grande Barrière de corail, au large de ses côtes, est le plus grand ensemble de récifs coralliens du monde.",
      "roundListIndices": ["Quel pays occupe à lui seul tout un continent, entre l'océan Indien et l'océan Pacifique ?", "Les koalas et les kangourous y vivent à l'état sauvage."],
      "difficulty": 2
    },
    {
      "id": 1119,
      "roundAnswer": "ESPAGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "GNE"}
      ],
      "roundTips": "On y parle le castillan, mais aussi le catalan, le basque et le galicien dans certaines régions.",
      "roundListIndices": ["Quel pays occupe la plus grande partie de la péninsule Ibérique ?", "Le flamenco et la paella en sont des symboles."],
      "difficulty": 2
    },
    {
      "id": 1120,
      "roundAnswer": "GRÈCE",
      "roundRings": [{"displayOrder": 0, "syllab": "GRÈ"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Les Jeux antiques avaient lieu tous les quatre ans à Olympie, en l'honneur de Zeus.",
      "roundListIndices": ["Dans quel pays sont nés les Jeux olympiques de l'Antiquité ?", "Sa capitale est Athènes."],
      "difficulty": 2
    },
    {
      "id": 1121,
      "roundAnswer": "LOIRE",
      "roundRings": [{"displayOrder": 0, "syllab": "LOI"}, {"displayOrder": 1, "syllab": "RE"}],
      "roundTips": "Elle prend sa source au mont Gerbier-de-Jonc, en Ardèche, et se jette dans l'océan Atlantique.",
      "roundListIndices": ["Quel est le plus long fleuve de France ?", "Ses châteaux attirent des visiteurs du monde entier."],
      "difficulty": 2,
      "answerGender": "f"
    },
    {
      "id": 1122,
      "roundAnswer": "BASTILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAS"},
        {"displayOrder": 1, "syllab": "TIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le jour de sa prise, elle ne comptait que sept prisonniers.",
      "roundListIndices": ["Quelle forteresse parisienne, devenue prison, fut prise par le peuple le 14 juillet 1789 ?", "Une grande place de l'est de Paris porte toujours son nom."],
      "difficulty": 2
    },
    {
      "id": 1123,
      "roundAnswer": "CHARLEMAGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAR"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "MA"},
        {"displayOrder": 3, "syllab": "GNE"}
      ],
      "roundTips": "Il n'a pas inventé l'école, comme le dit la chanson, mais il a beaucoup encouragé l'enseignement.",
      "roundListIndices": ["Quel roi des Francs fut couronné empereur à Rome le jour de Noël de l'an 800 ?", "Son père, Pépin le Bref, fut le premier roi de la dynastie carolingienne."],
      "difficulty": 2
    },
    {
      "id": 1124,
      "roundAnswer": "JOCONDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JO"},
        {"displayOrder": 1, "syllab": "CON"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Le tableau fut volé au Louvre en 1911 et ne fut retrouvé qu'en 1913, en Italie.",
      "roundListIndices": ["Quel portrait de Léonard de Vinci, au sourire énigmatique, est exposé au musée du Louvre ?", "Son modèle serait Lisa Gherardini, l'épouse d'un marchand de Florence."],
      "difficulty": 2
    },
    {
      "id": 1125,
      "roundAnswer": "LOUVRE",
      "roundRings": [{"displayOrder": 0, "syllab": "LOU"}, {"displayOrder": 1, "syllab": "VRE"}],
      "roundTips": "Sa pyramide de verre, conçue par l'architecte Ieoh Ming Pei, a été inaugurée en 1989.",
      "roundListIndices": ["Quel musée parisien, ancien palais des rois, est précédé d'une pyramide de verre ?", "La Vénus de Milo y est exposée."],
      "difficulty": 2
    },
    {
      "id": 1126,
      "roundAnswer": "RODIN",
      "roundRings": [{"displayOrder": 0, "syllab": "RO"}, {"displayOrder": 1, "syllab": "DIN"}],
      "roundTips": "« Le Penseur » devait d'abord représenter le poète Dante, assis au sommet de « La Porte de l'Enfer ».",
      "roundListIndices": ["Quel sculpteur français est l'auteur du « Penseur » ?", "La sculptrice Camille Claudel fut son élève et sa compagne."],
      "difficulty": 2
    },
    {
      "id": 1127,
      "roundAnswer": "MOLIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "LIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le français est souvent surnommé « la langue de Molière ».",
      "roundListIndices": ["Quel auteur de théâtre a écrit « Le Malade imaginaire » et « L'Avare » ?", "Son vrai nom était Jean-Baptiste Poquelin."],
      "difficulty": 2
    },
    {
      "id": 1128,
      "roundAnswer": "HUGO",
      "roundRings": [{"displayOrder": 0, "syllab": "HU"}, {"displayOrder": 1, "syllab": "GO"}],
      "roundTips": "À sa mort, en 1885, il eut droit à des funérailles nationales, suivies par une foule immense, puis fut inhumé au Panthéon.",
      "roundListIndices": ["Quel écrivain a écrit « Les Misérables » et « Notre-Dame de Paris » ?", "Opposé à Napoléon III, il vécut près de vingt ans en exil, notamment sur l'île de Guernesey."],
      "difficulty": 2
    },
    {
      "id": 1129,
      "roundAnswer": "MINOTAURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "TAU"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le Labyrinthe avait été construit par Dédale, le père d'Icare.",
      "roundListIndices": ["Quel monstre mi-homme mi-taureau était enfermé dans le Labyrinthe de Crète ?", "Thésée le tua, puis retrouva la sortie grâce au fil d'Ariane."],
      "difficulty": 2
    },
    {
      "id": 1130,
      "roundAnswer": "PÉGASE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Une constellation de l'hémisphère nord porte son nom.",
      "roundListIndices": ["Comment s'appelle le cheval ailé de la mythologie grecque ?", "Il naquit du sang de Méduse, tuée par le héros Persée."],
      "difficulty": 2
    },
    {
      "id": 1131,
      "roundAnswer": "ACHILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CHIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le tendon qui relie le mollet au talon porte son nom.",
      "roundListIndices": ["Quel héros grec de la guerre de Troie n'était vulnérable qu'au talon ?", "Sa mère l'avait plongé dans le fleuve Styx en le tenant par le pied."],
      "difficulty": 2
    },
    {
      "id": 1132,
      "roundAnswer": "GALAXIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "XIE"}
      ],
      "roundTips": "Le mot vient du grec « gala », le lait, à cause de la traînée laiteuse que forme la Voie lactée dans le ciel.",
      "roundListIndices": ["Comment appelle-t-on un immense ensemble d'étoiles, de gaz et de poussières, comme la Voie lactée ?", "Celle d'Andromède est notre grande voisine."],
      "difficulty": 2
    },
    {
      "id": 1133,
      "roundAnswer": "ÉCLIPSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CLIP"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Quand c'est la Terre qui passe entre le Soleil et la Lune, son ombre obscurcit la Lune : on parle alors d'éclipse de Lune.",
      "roundListIndices": ["Comment appelle-t-on le phénomène pendant lequel la Lune cache le Soleil ?", "Il ne faut jamais l'observer sans lunettes spéciales."],
      "difficulty": 2
    },
    {
      "id": 1134,
      "roundAnswer": "NEWTON",
      "roundRings": [{"displayOrder": 0, "syllab": "NEW"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "Il a aussi montré que la lumière blanche est un mélange de toutes les couleurs de l'arc-en-ciel.",
      "roundListIndices": ["Quel savant anglais a formulé la loi de la gravitation universelle, inspiré, dit-on, par la chute d'une pomme ?", "Une unité de force porte son nom."],
      "difficulty": 2
    },
    {
      "id": 1135,
      "roundAnswer": "EINSTEIN",
      "roundRings": [{"displayOrder": 0, "syllab": "EIN"}, {"displayOrder": 1, "syllab": "STEIN"}],
      "roundTips": "Il a reçu le prix Nobel de physique pour ses travaux sur l'effet photoélectrique, et non pour la relativité.",
      "roundListIndices": ["Quel physicien d'origine allemande a formulé la théorie de la relativité ?", "Sa formule la plus célèbre relie l'énergie, la masse et la vitesse de la lumière."],
      "difficulty": 2
    },
    {
      "id": 1136,
      "roundAnswer": "SLALOM",
      "roundRings": [{"displayOrder": 0, "syllab": "SLA"}, {"displayOrder": 1, "syllab": "LOM"}],
      "roundTips": "Sa version « géant » est plus rapide, avec des portes plus espacées.",
      "roundListIndices": ["Quelle épreuve de ski consiste à descendre en passant entre des portes rapprochées ?", "Son nom vient du norvégien."],
      "difficulty": 2
    },
    {
      "id": 1137,
      "roundAnswer": "BIATHLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "ATH"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Selon l'épreuve, chaque cible manquée coûte un tour de pénalité ou une minute ajoutée au temps.",
      "roundListIndices": ["Quel sport d'hiver associe le ski de fond et le tir à la carabine ?", "Le Français Martin Fourcade en fut l'un des plus grands champions."],
      "difficulty": 2
    },
    {
      "id": 1138,
      "roundAnswer": "ESCRIME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "CRI"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Son vocabulaire est français dans le monde entier : l'arbitre lance « En garde ! Prêts ? Allez ! ».",
      "roundListIndices": ["Quel sport de combat se pratique au fleuret, à l'épée ou au sabre ?", "Les tireurs portent un masque grillagé et une tenue blanche."],
      "difficulty": 2
    },
    {
      "id": 1139,
      "roundAnswer": "CASSOULET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAS"},
        {"displayOrder": 1, "syllab": "SOU"},
        {"displayOrder": 2, "syllab": "LET"}
      ],
      "roundTips": "Il doit son nom à la « cassole », le plat en terre cuite dans lequel on le fait cuire.",
      "roundListIndices": ["Quel plat du Sud-Ouest fait mijoter des haricots blancs avec du confit de canard et des saucisses ?", "Castelnaudary, Carcassonne et Toulouse s'en disputent la paternité."],
      "difficulty": 2
    },
    {
      "id": 1140,
      "roundAnswer": "TARTIFLETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "FLET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Contrairement à ce que l'on croit, c'est une recette récente, popularisée dans les années 1980 pour faire vendre le reblochon.",
      "roundListIndices": ["Quel plat savoyard gratine des pommes de terre, des lardons, des oignons et du reblochon ?", "On la déguste volontiers au retour d'une journée de ski."],
      "difficulty": 2
    },
    {
      "id": 1141,
      "roundAnswer": "CHOUCROUTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHOU"},
        {"displayOrder": 1, "syllab": "CROU"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Riche en vitamine C, le chou fermenté était emporté par les marins pour lutter contre le scorbut.",
      "roundListIndices": ["Quel plat alsacien se compose de chou fermenté servi avec de la charcuterie ?", "On l'accompagne de pommes de terre et de saucisses de Strasbourg."],
      "difficulty": 2
    },
    {
      "id": 1142,
      "roundAnswer": "BAOBAB",
      "roundRings": [{"displayOrder": 0, "syllab": "BAO"}, {"displayOrder": 1, "syllab": "BAB"}],
      "roundTips": "Son fruit, surnommé « pain de singe », est très riche en vitamine C.",
      "roundListIndices": ["Quel arbre africain au tronc énorme peut stocker de grandes quantités d'eau ?", "Dans « Le Petit Prince », ses racines menacent de faire éclater la petite planète."],
      "difficulty": 2
    },
    {
      "id": 1143,
      "roundAnswer": "ORQUE",
      "roundRings": [{"displayOrder": 0, "syllab": "OR"}, {"displayOrder": 1, "syllab": "QUE"}],
      "roundTips": "Elle vit en groupes familiaux souvent menés par les femelles les plus âgées.",
      "roundListIndices": ["Quel grand cétacé noir et blanc est parfois surnommé « baleine tueuse » ?", "C'est en réalité le plus grand membre de la famille des dauphins."],
      "difficulty": 2
    },
    {
      "id": 1144,
      "roundAnswer": "MIGRATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "GRA"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Chaque année, la sterne arctique parcourt des dizaines de milliers de kilomètres entre l'Arctique et l'Antarctique.",
      "roundListIndices": ["Comment appelle-t-on le voyage saisonnier de certains animaux, comme les hirondelles qui partent vers l'Afrique à l'automne ?", "La sterne arctique détient le record du plus long voyage de ce type."],
      "difficulty": 2
    },
    {
      "id": 1145,
      "roundAnswer": "CHRYSALIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHRY"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Le mot vient du grec « khrusos », l'or, à cause des reflets dorés de certaines d'entre elles.",
      "roundListIndices": ["Comment appelle-t-on la nymphe du papillon, le stade entre la chenille et l'adulte ?", "Chez certains papillons de nuit, elle est protégée par un cocon de soie."],
      "difficulty": 2
    },
    {
      "id": 1146,
      "roundAnswer": "KILIMANDJARO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KI"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "MAN"},
        {"displayOrder": 3, "syllab": "DJA"},
        {"displayOrder": 4, "syllab": "RO"}
      ],
      "roundTips": "Bien qu'il soit proche de l'équateur, son sommet porte des glaciers, qui reculent rapidement.",
      "roundListIndices": ["Quel est le plus haut sommet d'Afrique ?", "Ce volcan se dresse en Tanzanie, près de la frontière du Kenya."],
      "difficulty": 2
    },
    {
      "id": 1147,
      "roundAnswer": "ISTANBUL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IS"},
        {"displayOrder": 1, "syllab": "TAN"},
        {"displayOrder": 2, "syllab": "BUL"}
      ],
      "roundTips": "Elle fut la capitale de l'Empire ottoman ; depuis 1923, la capitale de la Turquie est Ankara.",
      "roundListIndices": ["Quelle ville, à cheval sur l'Europe et l'Asie, s'est appelée Byzance puis Constantinople ?", "Sa basilique Sainte-Sophie date du VIe siècle."],
      "difficulty": 2
    },
    {
      "id": 1148,
      "roundAnswer": "MADAGASCAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "DA"},
        {"displayOrder": 2, "syllab": "GAS"},
        {"displayOrder": 3, "syllab": "CAR"}
      ],
      "roundTips": "La plupart de ses espèces animales et végétales ne vivent nulle part ailleurs sur Terre.",
      "roundListIndices": ["Quelle grande île de l'océan Indien est le pays des lémuriens ?", "Sa capitale est Antananarivo."],
      "difficulty": 2
    },
    {
      "id": 1149,
      "roundAnswer": "ISLANDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IS"},
        {"displayOrder": 1, "syllab": "LAN"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Le mot « geyser » vient du nom d'une source chaude de ce pays, le Geysir.",
      "roundListIndices": ["Quel pays de l'Atlantique Nord est surnommé « la terre de glace et de feu » ?", "Sa capitale, Reykjavik, est la plus septentrionale des capitales d'États."],
      "difficulty": 2
    },
    {
      "id": 1150,
      "roundAnswer": "NORVÈGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NOR"},
        {"displayOrder": 1, "syllab": "VÈ"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Le prix Nobel de la paix est remis dans sa capitale, alors que les autres prix Nobel sont remis à Stockholm.",
      "roundListIndices": ["Quel pays scandinave est célèbre pour ses fjords ?", "Sa capitale est Oslo."],
      "difficulty": 2
    },
    {
      "id": 1151,
      "roundAnswer": "HIMALAYA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HI"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "YA"}
      ],
      "roundTips": "Il continue de s'élever de quelques millimètres par an, car l'Inde pousse toujours contre le reste de l'Asie.",
      "roundListIndices": ["Quelle chaîne de montagnes d'Asie abrite les plus hauts sommets du monde ?", "Son nom signifie « demeure des neiges » en sanskrit."],
      "difficulty": 2,
      "answerGender": "m"
    },
    {
      "id": 1152,
      "roundAnswer": "ANTARCTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TARC"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "C'est là qu'a été relevée la température naturelle la plus basse jamais mesurée sur Terre, près de -89 °C.",
      "roundListIndices": ["Quel continent glacé entoure le pôle Sud ?", "Aucun État n'en est propriétaire : un traité de 1959 le réserve à la paix et à la science."],
      "difficulty": 2
    },
    {
      "id": 1153,
      "roundAnswer": "MÉDITERRANÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "TER"},
        {"displayOrder": 3, "syllab": "RA"},
        {"displayOrder": 4, "syllab": "NÉE"}
      ],
      "roundTips": "Elle communique avec l'océan Atlantique par le détroit de Gibraltar, large d'environ quatorze kilomètres.",
      "roundListIndices": ["Quelle mer est bordée par l'Europe du Sud, le Proche-Orient et l'Afrique du Nord ?", "Son nom latin signifie « au milieu des terres »."],
      "difficulty": 2
    },
    {
      "id": 1154,
      "roundAnswer": "PHARAON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "ON"}
      ],
      "roundTips": "Le mot signifiait à l'origine « grande maison », c'est-à-dire le palais royal.",
      "roundListIndices": ["Quel titre portaient les rois de l'Égypte ancienne ?", "Khéops et Ramsès II en sont des exemples célèbres."],
      "difficulty": 2
    },
    {
      "id": 1155,
      "roundAnswer": "CLÉOPÂTRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "PÂ"},
        {"displayOrder": 3, "syllab": "TRE"}
      ],
      "roundTips": "Selon Plutarque, elle fut la première de sa dynastie, d'origine macédonienne, à parler la langue égyptienne.",
      "roundListIndices": ["Quelle reine d'Égypte fut l'alliée de Jules César, puis de Marc Antoine ?", "Elle fut la dernière souveraine de la dynastie des Ptolémées."],
      "difficulty": 2
    },
    {
      "id": 1156,
      "roundAnswer": "GLADIATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GLA"},
        {"displayOrder": 1, "syllab": "DIA"},
        {"displayOrder": 2, "syllab": "TEUR"}
      ],
      "roundTips": "Leur nom vient du « gladius », l'épée courte des Romains.",
      "roundListIndices": ["Comment appelait-on les combattants qui s'affrontaient dans les arènes de la Rome antique ?", "Le Colisée pouvait accueillir des dizaines de milliers de spectateurs venus les voir."],
      "difficulty": 2
    },
    {
      "id": 1157,
      "roundAnswer": "VIKING",
      "roundRings": [{"displayOrder": 0, "syllab": "VI"}, {"displayOrder": 1, "syllab": "KING"}],
      "roundTips": "En 911, le roi Charles le Simple céda à leur chef Rollon une terre qui devint la Normandie.",
      "roundListIndices": ["Comment appelle-t-on les navigateurs et guerriers scandinaves qui pillaient les côtes de l'Europe du VIIIe au XIe siècle ?", "Leurs longs navires, à la proue parfois ornée d'une tête de dragon, sont appelés des drakkars."],
      "difficulty": 2
    },
    {
      "id": 1158,
      "roundAnswer": "CROISADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CROI"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Le roi de France Saint Louis mourut de maladie devant Tunis pendant l'une d'elles, en 1270.",
      "roundListIndices": ["Comment appelle-t-on les expéditions militaires chrétiennes vers Jérusalem au Moyen Âge ?", "La première fut lancée par le pape Urbain II en 1095."],
      "difficulty": 2
    },
    {
      "id": 1159,
      "roundAnswer": "COLOMB",
      "roundRings": [{"displayOrder": 0, "syllab": "CO"}, {"displayOrder": 1, "syllab": "LOMB"}],
      "roundTips": "Il pensait avoir atteint les Indes, d'où le nom d'« Indiens » donné aux peuples d'Amérique.",
      "roundListIndices": ["Quel navigateur génois atteignit l'Amérique en 1492 pour le compte des rois d'Espagne ?", "Ses trois navires s'appelaient la Santa María, la Pinta et la Niña."],
      "difficulty": 2
    },
    {
      "id": 1160,
      "roundAnswer": "MOUSQUETAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MOUS"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "TAI"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "D'Artagnan a vraiment existé : Charles de Batz de Castelmore commanda ces soldats sous Louis XIV.",
      "roundListIndices": ["Dans le roman d'Alexandre Dumas, quel métier exercent Athos, Porthos, Aramis et d'Artagnan ?", "Ils servent dans une compagnie de la garde du roi Louis XIII."],
      "difficulty": 2
    },
    {
      "id": 1161,
      "roundAnswer": "RAVEL",
      "roundRings": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "VEL"}],
      "roundTips": "Le « Boléro » répète le même thème en crescendo pendant environ un quart d'heure, sur un rythme de caisse claire immuable.",
      "roundListIndices": ["Quel compositeur français a écrit le « Boléro » en 1928 ?", "Il est né à Ciboure, au Pays basque."],
      "difficulty": 2
    },
    {
      "id": 1162,
      "roundAnswer": "VIVALDI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VI"},
        {"displayOrder": 1, "syllab": "VAL"},
        {"displayOrder": 2, "syllab": "DI"}
      ],
      "roundTips": "Il enseigna la musique aux jeunes filles de l'Ospedale della Pietà, un orphelinat de Venise.",
      "roundListIndices": ["Quel compositeur vénitien a écrit « Les Quatre Saisons » ?", "Ce prêtre était surnommé « le Prêtre roux »."],
      "difficulty": 2
    },
    {
      "id": 1163,
      "roundAnswer": "ACROPOLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CRO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Le Parthénon était dédié à Athéna, la déesse protectrice de la cité.",
      "roundListIndices": ["Comment appelle-t-on la colline fortifiée d'Athènes où se dresse le Parthénon ?", "Son nom signifie « ville haute » en grec."],
      "difficulty": 2
    },
    {
      "id": 1164,
      "roundAnswer": "NARCISSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NAR"},
        {"displayOrder": 1, "syllab": "CIS"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Il a donné le mot « narcissisme », l'admiration excessive de soi-même.",
      "roundListIndices": ["Quel jeune homme de la mythologie grecque tomba amoureux de son propre reflet dans l'eau ?", "Une fleur printanière, jaune ou blanche, porte son nom."],
      "difficulty": 2
    },
    {
      "id": 1165,
      "roundAnswer": "ONOMATOPÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "MA"},
        {"displayOrder": 3, "syllab": "TO"},
        {"displayOrder": 4, "syllab": "PÉE"}
      ],
      "roundTips": "Elles varient selon les langues : le coq français fait « cocorico », le coq anglais « cock-a-doodle-doo ».",
      "roundListIndices": ["Comment appelle-t-on un mot qui imite un bruit, comme « boum » ou « miaou » ?", "Les bandes dessinées en sont remplies."],
      "difficulty": 2
    },
    {
      "id": 1166,
      "roundAnswer": "SYNONYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SY"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "NY"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Les synonymes parfaits sont rares : deux mots diffèrent presque toujours par une nuance ou par le registre de langue.",
      "roundListIndices": ["Comment appelle-t-on un mot qui a le même sens qu'un autre, comme « vélo » et « bicyclette » ?", "Son contraire, qui désigne un mot de sens opposé, est l'antonyme."],
      "difficulty": 2
    },
    {
      "id": 1167,
      "roundAnswer": "BÉCHAMEL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BÉ"},
        {"displayOrder": 1, "syllab": "CHA"},
        {"displayOrder": 2, "syllab": "MEL"}
      ],
      "roundTips": "Louis de Béchameil, qui lui a laissé son nom, n'en était sans doute pas l'inventeur.",
      "roundListIndices": ["Quelle sauce blanche, faite de beurre, de farine et de lait, nappe les lasagnes et les gratins ?", "Elle porte le nom d'un financier, maître d'hôtel de Louis XIV."],
      "difficulty": 2
    },
    {
      "id": 1168,
      "roundAnswer": "MAYONNAISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "YON"},
        {"displayOrder": 2, "syllab": "NAI"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Elle « prend » parce que la lécithine du jaune d'œuf enrobe les gouttelettes d'huile et les empêche de se regrouper.",
      "roundListIndices": ["Quelle sauce froide est une émulsion de jaune d'œuf et d'huile ?", "Son nom rappellerait la prise de Port-Mahon, sur l'île de Minorque, en 1756."],
      "difficulty": 2
    },
    {
      "id": 1169,
      "roundAnswer": "MADELEINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "DE"},
        {"displayOrder": 2, "syllab": "LEI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "On appelle aujourd'hui « madeleine de Proust » un goût ou une odeur qui fait resurgir un souvenir.",
      "roundListIndices": ["Quel petit gâteau en forme de coquillage, spécialité de Commercy, réveille les souvenirs d'enfance du narrateur de Proust ?", "Le narrateur la trempe dans une tasse de thé."],
      "difficulty": 2
    },
    {
      "id": 1170,
      "roundAnswer": "MACARON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "RON"}
      ],
      "roundTips": "Nancy et Saint-Émilion ont chacune leur propre recette traditionnelle, sans garniture.",
      "roundListIndices": ["Quelle petite pâtisserie ronde est faite de deux coques à la poudre d'amande collées par une garniture ?", "La maison parisienne Ladurée l'a rendue célèbre dans toutes les couleurs."],
      "difficulty": 2
    },
    {
      "id": 1171,
      "roundAnswer": "ARTICHAUT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CHAUT"}
      ],
      "roundTips": "On dit d'une personne qui tombe facilement amoureuse qu'elle a « un cœur d'artichaut ».",
      "roundListIndices": ["Quel légume se mange feuille à feuille, jusqu'à son cœur ?", "C'est en réalité le bouton d'une grande fleur, cousine du chardon."],
      "difficulty": 2
    },
    {
      "id": 1172,
      "roundAnswer": "BADMINTON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAD"},
        {"displayOrder": 1, "syllab": "MIN"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "Son nom vient d'un château anglais, Badminton House, où l'on y jouait au XIXe siècle.",
      "roundListIndices": ["Quel sport de raquette se joue avec un volant ?", "Il est extrêmement populaire en Asie, notamment en Chine et en Indonésie."],
      "difficulty": 2
    },
    {
      "id": 1173,
      "roundAnswer": "PELOTON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PE"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "Rouler à l'abri du vent, au milieu des autres, permet d'économiser une grande partie de son énergie.",
      "roundListIndices": ["Comment appelle-t-on le groupe principal de coureurs qui roulent ensemble pendant une course cycliste ?", "Les échappés tentent de lui fausser compagnie."],
      "difficulty": 2
    },
    {
      "id": 1174,
      "roundAnswer": "SUMO",
      "roundRings": [{"displayOrder": 0, "syllab": "SU"}, {"displayOrder": 1, "syllab": "MO"}],
      "roundTips": "Avant le combat, les lutteurs jettent du sel dans le cercle pour le purifier.",
      "roundListIndices": ["Quelle lutte traditionnelle japonaise oppose des lutteurs très lourds dans un cercle de terre battue ?", "Le plus haut grade de ce sport s'appelle yokozuna."],
      "difficulty": 2
    },
    {
      "id": 1175,
      "roundAnswer": "TRIATHLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "ATH"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Il est entré au programme des Jeux olympiques à Sydney, en 2000.",
      "roundListIndices": ["Quel sport enchaîne natation, cyclisme et course à pied ?", "Sa version la plus longue, l'Ironman, se termine par un marathon."],
      "difficulty": 2
    },
    {
      "id": 1176,
      "roundAnswer": "HOQUET",
      "roundRings": [{"displayOrder": 0, "syllab": "HO"}, {"displayOrder": 1, "syllab": "QUET"}],
      "roundTips": "L'Américain Charles Osborne l'a eu sans interruption pendant 68 ans, un record.",
      "roundListIndices": ["Comment appelle-t-on la contraction involontaire et répétée du diaphragme qui produit un petit bruit dans la gorge ?", "On conseille souvent de retenir sa respiration pour le faire passer."],
      "difficulty": 2
    },
    {
      "id": 1177,
      "roundAnswer": "MÉTÉORITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "O"},
        {"displayOrder": 3, "syllab": "RI"},
        {"displayOrder": 4, "syllab": "TE"}
      ],
      "roundTips": "L'étoile filante est la traînée lumineuse d'un fragment qui brûle dans l'atmosphère ; ce qui en atteint le sol porte ce nom.",
      "roundListIndices": ["Comment appelle-t-on un fragment de roche venu de l'espace qui atteint le sol terrestre ?", "Celle tombée à Ensisheim, en Alsace, en 1492, est la plus ancienne d'Europe dont on connaît la date de chute."],
      "difficulty": 2
    },
    {
      "id": 1178,
      "roundAnswer": "COMÈTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "MÈ"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Sa queue pointe toujours à l'opposé du Soleil, repoussée par le vent solaire et la lumière.",
      "roundListIndices": ["Quel petit corps de glace et de poussière se pare d'une longue queue lumineuse en s'approchant du Soleil ?", "Celle de Halley revient nous rendre visite tous les 76 ans environ."],
      "difficulty": 2
    },
    {
      "id": 1179,
      "roundAnswer": "CONSTELLATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CONS"},
        {"displayOrder": 1, "syllab": "TEL"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "La célèbre « casserole » n'est qu'une partie de la Grande Ourse : une telle figure s'appelle un astérisme.",
      "roundListIndices": ["Comment appelle-t-on un groupe d'étoiles formant une figure dans le ciel, comme Orion ou Cassiopée ?", "L'Union astronomique internationale en reconnaît officiellement 88."],
      "difficulty": 2
    },
    {
      "id": 1180,
      "roundAnswer": "SOLSTICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SOLS"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Le mot vient du latin « sol », le soleil, et « sistere », s'arrêter : le Soleil semble s'arrêter dans sa course vers le nord ou le sud.",
      "roundListIndices": ["Comment appelle-t-on le jour le plus long ou le jour le plus court de l'année ?", "La Fête de la musique a lieu le jour de celui d'été."],
      "difficulty": 2
    },
    {
      "id": 1181,
      "roundAnswer": "LAPIN",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "PIN"}],
      "roundTips": "L'expression est apparue au XIXe siècle ; son origine exacte reste discutée.",
      "roundListIndices": ["Que pose-t-on, selon l'expression, à quelqu'un quand on ne vient pas au rendez-vous fixé ?", "C'est un animal aux longues oreilles."],
      "difficulty": 2
    },
    {
      "id": 1182,
      "roundAnswer": "CAFARD",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "FARD"}],
      "roundTips": "Ses ancêtres existaient déjà il y a plus de trois cents millions d'années, bien avant les dinosaures.",
      "roundListIndices": ["Quel insecte a-t-on, selon l'expression, quand on se sent triste et mélancolique ?", "On l'appelle aussi blatte."],
      "difficulty": 2
    },
    {
      "id": 1183,
      "roundAnswer": "PUCE",
      "roundRings": [{"displayOrder": 0, "syllab": "PU"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Le marché aux puces tirerait son nom des vieux vêtements qu'on y vendait, parfois infestés de ces insectes.",
      "roundListIndices": ["Quel petit insecte met-on à l'oreille de quelqu'un quand on éveille ses soupçons ?", "Les chiens et les chats en attrapent parfois."],
      "difficulty": 2
    },
    {
      "id": 1184,
      "roundAnswer": "SINGE",
      "roundRings": [{"displayOrder": 0, "syllab": "SIN"}, {"displayOrder": 1, "syllab": "GE"}],
      "roundTips": "Au Moyen Âge, les montreurs de cet animal passaient gratuitement le péage d'un pont de Paris en lui faisant faire des tours.",
      "roundListIndices": ["En monnaie de quel animal paie-t-on, selon l'expression, quand on ne paie pas du tout ?", "Il est réputé pour ses grimaces."],
      "difficulty": 2
    },
    {
      "id": 1185,
      "roundAnswer": "BUISSONNIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BUIS"},
        {"displayOrder": 1, "syllab": "SON"},
        {"displayOrder": 2, "syllab": "NIÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "L'adjectif vient de « buisson » : l'élève fugueur court la campagne au lieu d'aller en classe.",
      "roundListIndices": ["Quelle école fait-on, selon l'expression, quand on sèche les cours pour aller se promener ?", "Son nom évoque les haies et les taillis de la campagne."],
      "difficulty": 2
    },
    {
      "id": 1186,
      "roundAnswer": "MANCHOT",
      "roundRings": [{"displayOrder": 0, "syllab": "MAN"}, {"displayOrder": 1, "syllab": "CHOT"}],
      "roundTips": "On le confond souvent avec le pingouin, qui vit dans l'hémisphère nord et, lui, sait voler.",
      "roundListIndices": ["Quel oiseau de l'hémisphère sud, incapable de voler, se dandine sur la glace en habit noir et blanc ?", "L'empereur est la plus grande de ses espèces."],
      "difficulty": 2
    },
    {
      "id": 1187,
      "roundAnswer": "HIBOU",
      "roundRings": [{"displayOrder": 0, "syllab": "HI"}, {"displayOrder": 1, "syllab": "BOU"}],
      "roundTips": "Au pluriel, il prend un x, comme bijou, caillou, chou, genou, joujou et pou.",
      "roundListIndices": ["Quel rapace nocturne se distingue de la chouette par ses aigrettes de plumes, comme de petites oreilles ?", "Le grand-duc, le plus grand d'Europe, en est une espèce."],
      "difficulty": 2
    },
    {
      "id": 1188,
      "roundAnswer": "LIBELLULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LI"},
        {"displayOrder": 1, "syllab": "BEL"},
        {"displayOrder": 2, "syllab": "LU"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Il y a 300 millions d'années, certains de ses lointains cousins atteignaient 70 centimètres d'envergure.",
      "roundListIndices": ["Quel insecte aux quatre ailes transparentes chasse au-dessus des étangs ?", "Sa larve vit sous l'eau pendant des mois, voire des années."],
      "difficulty": 2
    },
    {
      "id": 1189,
      "roundAnswer": "ÉRABLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "BLE"}
      ],
      "roundTips": "Il faut environ quarante litres de sève pour obtenir un seul litre de sirop.",
      "roundListIndices": ["De quel arbre tire-t-on un sirop sucré, grande spécialité du Québec ?", "On récolte sa sève au printemps, dans des « cabanes à sucre »."],
      "difficulty": 2
    },
    {
      "id": 1190,
      "roundAnswer": "BAMBOU",
      "roundRings": [{"displayOrder": 0, "syllab": "BAM"}, {"displayOrder": 1, "syllab": "BOU"}],
      "roundTips": "Léger et solide, il sert encore à construire des échafaudages en Asie.",
      "roundListIndices": ["Quelle plante, une herbe géante, peut pousser de près d'un mètre en une seule journée ?", "Le panda en fait presque toute sa nourriture."],
      "difficulty": 2
    },
    {
      "id": 1191,
      "roundAnswer": "NÉNUPHAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "NU"},
        {"displayOrder": 2, "syllab": "PHAR"}
      ],
      "roundTips": "Les célèbres « Nymphéas » de Claude Monet, exposés au musée de l'Orangerie, à Paris, représentent cette plante.",
      "roundListIndices": ["Quelle plante aquatique étale ses larges feuilles rondes à la surface des étangs ?", "Les grenouilles aiment se poser sur ses feuilles."],
      "difficulty": 2
    },
    {
      "id": 1192,
      "roundAnswer": "CHAMPIGNON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAM"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "GNON"}
      ],
      "roundTips": "Dans l'Oregon, un seul individu d'armillaire forme sous terre un réseau qui s'étend sur près de dix kilomètres carrés.",
      "roundListIndices": ["Quel être vivant, ni plante ni animal, pousse souvent au pied des arbres après la pluie ?", "Le cèpe et la girolle en sont des variétés recherchées."],
      "difficulty": 2
    },
    {
      "id": 1193,
      "roundAnswer": "MAMMOUTH",
      "roundRings": [{"displayOrder": 0, "syllab": "MAM"}, {"displayOrder": 1, "syllab": "MOUTH"}],
      "roundTips": "Les derniers survivaient encore sur l'île Wrangel il y a environ quatre mille ans, alors que les pyramides d'Égypte existaient déjà.",
      "roundListIndices": ["Quel grand éléphant couvert de longs poils vivait pendant la dernière période glaciaire ?", "On a retrouvé des spécimens congelés dans le sol de Sibérie."],
      "difficulty": 2
    },
    {
      "id": 1194,
      "roundAnswer": "LASCAUX",
      "roundRings": [{"displayOrder": 0, "syllab": "LAS"}, {"displayOrder": 1, "syllab": "CAUX"}],
      "roundTips": "Pour la protéger, la grotte originale est fermée au public : les visiteurs découvrent des reproductions fidèles.",
      "roundListIndices": ["Quelle grotte de Dordogne est célèbre pour ses peintures préhistoriques d'animaux ?", "Elle a été découverte par quatre adolescents en 1940."],
      "difficulty": 2
    },
    {
      "id": 1195,
      "roundAnswer": "BERLIN",
      "roundRings": [{"displayOrder": 0, "syllab": "BER"}, {"displayOrder": 1, "syllab": "LIN"}],
      "roundTips": "Le mur fut ouvert dans la nuit du 9 au 10 novembre 1989.",
      "roundListIndices": ["Quelle ville fut coupée en deux par un mur de 1961 à 1989 ?", "C'est aujourd'hui la capitale de l'Allemagne."],
      "difficulty": 2
    },
    {
      "id": 1196,
      "roundAnswer": "ARMISTICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "MIS"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "En juin 1940, Hitler exigea que celui qu'il imposa à la France soit signé dans le même wagon, au même endroit.",
      "roundListIndices": ["Comment appelle-t-on l'accord qui suspend les combats, comme celui signé à Rethondes le 11 novembre 1918 ?", "Il fut signé dans un wagon, en forêt de Compiègne."],
      "difficulty": 2
    },
    {
      "id": 1197,
      "roundAnswer": "TRANCHÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "TRAN"}, {"displayOrder": 1, "syllab": "CHÉE"}],
      "roundTips": "Sur le front de l'Ouest, ces fossés formaient une ligne continue de la mer du Nord à la Suisse.",
      "roundListIndices": ["Comment appelle-t-on le long fossé où les soldats de la Première Guerre mondiale vivaient et combattaient ?", "Les soldats français qui y vivaient étaient surnommés les « poilus »."],
      "difficulty": 2
    },
    {
      "id": 1198,
      "roundAnswer": "HYPOTÉNUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HY"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "TÉ"},
        {"displayOrder": 3, "syllab": "NU"},
        {"displayOrder": 4, "syllab": "SE"}
      ],
      "roundTips": "Le mot vient du grec et signifie « qui se tend sous » l'angle droit.",
      "roundListIndices": ["Comment appelle-t-on le plus long côté d'un triangle rectangle, celui qui est opposé à l'angle droit ?", "Son carré est égal à la somme des carrés des deux autres côtés."],
      "difficulty": 2
    },
    {
      "id": 1199,
      "roundAnswer": "HEXAGONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HE"},
        {"displayOrder": 1, "syllab": "XA"},
        {"displayOrder": 2, "syllab": "GO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Cette forme permet aux abeilles de stocker le plus de miel possible en utilisant le moins de cire possible.",
      "roundListIndices": ["Quel polygone a six côtés et sert de surnom à la France métropolitaine ?", "Les alvéoles des abeilles ont cette forme."],
      "difficulty": 2
    },
    {
      "id": 1200,
      "roundAnswer": "MICROSCOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "CROS"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Le mot vient du grec « mikros », petit, et « skopein », observer.",
      "roundListIndices": ["Quel instrument permet d'observer des objets invisibles à l'œil nu, comme les cellules ?", "Au XVIIe siècle, le Néerlandais Antoni van Leeuwenhoek fut l'un des premiers à y observer des bactéries."],
      "difficulty": 2
    },
    {
      "id": 1201,
      "roundAnswer": "TSUNAMI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TSU"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "MI"}
      ],
      "roundTips": "En pleine mer, elle est à peine visible, mais elle peut s'élever de plusieurs dizaines de mètres en arrivant sur la côte.",
      "roundListIndices": ["Quel mot japonais désigne la vague géante provoquée par un séisme sous-marin ?", "En japonais, il signifie « vague du port »."],
      "difficulty": 2
    },
    {
      "id": 1202,
      "roundAnswer": "GROENLAND",
      "roundRings": [{"displayOrder": 0, "syllab": "GROEN"}, {"displayOrder": 1, "syllab": "LAND"}],
      "roundTips": "Son nom, « terre verte », aurait été choisi par Erik le Rouge pour y attirer des colons.",
      "roundListIndices": ["Quelle est la plus grande île du monde, territoire autonome rattaché au Danemark ?", "Une calotte de glace en recouvre environ les quatre cinquièmes."],
      "difficulty": 2
    },
    {
      "id": 1203,
      "roundAnswer": "LUMIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LU"},
        {"displayOrder": 1, "syllab": "MIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "La séance historique eut lieu le 28 décembre 1895, au Salon indien du Grand Café, à Paris.",
      "roundListIndices": ["Quel est le nom de famille des deux frères lyonnais qui organisèrent en 1895 la première projection publique et payante du cinématographe ?", "Leur film « L'Arrivée d'un train en gare de La Ciotat » est resté célèbre."],
      "difficulty": 2
    },
    {
      "id": 1204,
      "roundAnswer": "OSCAR",
      "roundRings": [{"displayOrder": 0, "syllab": "OS"}, {"displayOrder": 1, "syllab": "CAR"}],
      "roundTips": "La première cérémonie de remise de ces statuettes eut lieu en 1929.",
      "roundListIndices": ["Quel est le surnom de la statuette dorée qui récompense chaque année les meilleurs films à Hollywood ?", "Les César en sont l'équivalent français."],
      "difficulty": 2
    },
    {
      "id": 1205,
      "roundAnswer": "PALME",
      "roundRings": [{"displayOrder": 0, "syllab": "PAL"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Elle a remplacé en 1955 le « Grand Prix du Festival ».",
      "roundListIndices": ["Complétez le nom de la récompense suprême du Festival de Cannes : « la ... d'or ».", "Son dessin s'inspire des armoiries de la ville de Cannes."],
      "difficulty": 2
    },
    {
      "id": 1206,
      "roundAnswer": "CHANTILLY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAN"},
        {"displayOrder": 1, "syllab": "TIL"},
        {"displayOrder": 2, "syllab": "LY"}
      ],
      "roundTips": "La légende l'attribue à Vatel, maître d'hôtel du château au XVIIe siècle, mais rien ne le prouve.",
      "roundListIndices": ["Quelle crème fouettée et sucrée porte le nom d'un château de l'Oise ?", "Ce domaine abrite aussi un célèbre hippodrome et le musée Condé."],
      "difficulty": 2
    },
    {
      "id": 1207,
      "roundAnswer": "NOUGAT",
      "roundRings": [{"displayOrder": 0, "syllab": "NOU"}, {"displayOrder": 1, "syllab": "GAT"}],
      "roundTips": "Son nom vient de l'occitan « nogat », lui-même tiré du latin « nux », la noix.",
      "roundListIndices": ["Quelle confiserie à base d'amandes, de miel et de blancs d'œufs fait la réputation de Montélimar ?", "Il fait partie des treize desserts du Noël provençal."],
      "difficulty": 2
    },
    {
      "id": 1208,
      "roundAnswer": "TRUFFE",
      "roundRings": [{"displayOrder": 0, "syllab": "TRUF"}, {"displayOrder": 1, "syllab": "FE"}],
      "roundTips": "La confiserie au chocolat du même nom doit son nom à sa ressemblance avec ce champignon.",
      "roundListIndices": ["Quel champignon souterrain très recherché se cherche avec un chien ou un cochon ?", "La noire du Périgord est l'une des plus réputées."],
      "difficulty": 2
    },
    {
      "id": 1209,
      "roundAnswer": "CHRYSANTHÈME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHRY"},
        {"displayOrder": 1, "syllab": "SAN"},
        {"displayOrder": 2, "syllab": "THÈ"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Il s'est imposé pour la Toussaint parce qu'il fleurit en automne et résiste bien au froid.",
      "roundListIndices": ["Quelle fleur dépose-t-on traditionnellement sur les tombes en France à la Toussaint ?", "Au Japon, il est l'emblème de la famille impériale."],
      "difficulty": 2,
      "answerGender": "m"
    },
    {
      "id": 1210,
      "roundAnswer": "SAVANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle connaît une saison sèche et une saison des pluies.",
      "roundListIndices": ["Comment appelle-t-on la vaste prairie tropicale parsemée d'arbres, où vivent les lions et les zèbres ?", "On en trouve de très grandes étendues en Afrique de l'Est."],
      "difficulty": 2
    },
    {
      "id": 1211,
      "roundAnswer": "COLIBRI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "BRI"}
      ],
      "roundTips": "Ses ailes peuvent battre plus de cinquante fois par seconde.",
      "roundListIndices": ["Quel minuscule oiseau d'Amérique peut voler sur place et même à reculons ?", "On l'appelle aussi oiseau-mouche."],
      "difficulty": 2
    },
    {
      "id": 1212,
      "roundAnswer": "CAMARGUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "MAR"},
        {"displayOrder": 2, "syllab": "GUE"}
      ],
      "roundTips": "Ses poulains naissent bruns ou noirs et ne deviennent blancs qu'au bout de plusieurs années.",
      "roundListIndices": ["Quelle région du delta du Rhône est célèbre pour ses chevaux blancs, ses taureaux noirs et ses flamants roses ?", "Les Saintes-Maries-de-la-Mer en sont la capitale."],
      "difficulty": 2
    },
    {
      "id": 1213,
      "roundAnswer": "HERMINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HER"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Les mouchetures noires du drapeau breton représentent le bout noir de sa queue.",
      "roundListIndices": ["Quel petit carnivore, dont le pelage devient blanc en hiver sauf le bout de la queue, figure sur le drapeau breton ?", "Sa fourrure d'hiver bordait les manteaux des rois."],
      "difficulty": 2
    },
    {
      "id": 1214,
      "roundAnswer": "CHAMOIS",
      "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "MOIS"}],
      "roundTips": "Sa peau, très douce, a donné son nom à un cuir qui sert à faire briller les vitres.",
      "roundListIndices": ["Quel ruminant des montagnes, agile sur les rochers, porte de petites cornes recourbées en crochet ?", "Son cousin des Pyrénées s'appelle l'isard."],
      "difficulty": 2
    },
    {
      "id": 1215,
      "roundAnswer": "CÉDILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CÉ"},
        {"displayOrder": 1, "syllab": "DIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Son nom vient de l'espagnol « zedilla », qui signifie « petit z ».",
      "roundListIndices": ["Comment appelle-t-on le petit signe placé sous le c pour qu'il se prononce « s » devant a, o ou u ?", "On la trouve dans « garçon » et dans « leçon »."],
      "difficulty": 2
    },
    {
      "id": 1216,
      "roundAnswer": "TRÉMA",
      "roundRings": [{"displayOrder": 0, "syllab": "TRÉ"}, {"displayOrder": 1, "syllab": "MA"}],
      "roundTips": "Dans « capharnaüm », il fait entendre le u séparément du a.",
      "roundListIndices": ["Comment appelle-t-on les deux points placés sur une voyelle pour qu'elle se prononce séparément, comme dans « maïs » ?", "On le trouve aussi dans « Noël »."],
      "difficulty": 2
    },
    {
      "id": 1217,
      "roundAnswer": "MENHIR",
      "roundRings": [{"displayOrder": 0, "syllab": "MEN"}, {"displayOrder": 1, "syllab": "HIR"}],
      "roundTips": "Le mot vient du breton « men », pierre, et « hir », longue.",
      "roundListIndices": ["Comment appelle-t-on la grande pierre dressée verticalement par les hommes de la Préhistoire ?", "Obélix en livre volontiers."],
      "difficulty": 2
    },
    {
      "id": 1218,
      "roundAnswer": "NORMANDIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NOR"},
        {"displayOrder": 1, "syllab": "MAN"},
        {"displayOrder": 2, "syllab": "DIE"}
      ],
      "roundTips": "Ce débarquement reste la plus grande opération amphibie de l'histoire.",
      "roundListIndices": ["Sur les plages de quelle région française les Alliés ont-ils débarqué le 6 juin 1944 ?", "Omaha Beach et Utah Beach se trouvent sur ses côtes."],
      "difficulty": 2
    },
    {
      "id": 1219,
      "roundAnswer": "STALACTITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STA"},
        {"displayOrder": 1, "syllab": "LAC"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Pour ne pas les confondre, on dit que celle-ci « tombe » (t), tandis que la stalagmite « monte » (m).",
      "roundListIndices": ["Comment appelle-t-on la concrétion calcaire qui pend du plafond d'une grotte ?", "Sa cousine, qui monte du sol, a un nom presque pareil où le « c » devient un « g »."],
      "difficulty": 2
    },
    {
      "id": 1220,
      "roundAnswer": "ARCHIPEL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "CHI"},
        {"displayOrder": 2, "syllab": "PEL"}
      ],
      "roundTips": "L'Indonésie est le plus grand du monde, avec plus de dix-sept mille îles.",
      "roundListIndices": ["Comment appelle-t-on un groupe d'îles proches les unes des autres ?", "Les Açores ou les îles Glénan en sont des exemples."],
      "difficulty": 2
    },
    {
      "id": 1221,
      "roundAnswer": "MISTRAL",
      "roundRings": [{"displayOrder": 0, "syllab": "MIS"}, {"displayOrder": 1, "syllab": "TRAL"}],
      "roundTips": "Il chasse les nuages, ce qui donne à la Provence son ciel si souvent dégagé.",
      "roundListIndices": ["Quel vent froid et violent souffle du nord dans la vallée du Rhône jusqu'à la Méditerranée ?", "Son nom signifie « magistral » en provençal."],
      "difficulty": 2
    },
    {
      "id": 1222,
      "roundAnswer": "AURORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AU"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Dans l'hémisphère sud, on parle d'aurore australe.",
      "roundListIndices": ["Quel phénomène lumineux coloré, dit boréal au nord, illumine le ciel des régions polaires ?", "Il naît de particules venues du Soleil qui heurtent la haute atmosphère."],
      "difficulty": 2
    },
    {
      "id": 1223,
      "roundAnswer": "FÉMUR",
      "roundRings": [{"displayOrder": 0, "syllab": "FÉ"}, {"displayOrder": 1, "syllab": "MUR"}],
      "roundTips": "Le plus petit os du corps, l'étrier, se trouve dans l'oreille moyenne.",
      "roundListIndices": ["Quel est l'os le plus long du corps humain ?", "Il se trouve dans la cuisse."],
      "difficulty": 2
    },
    {
      "id": 1224,
      "roundAnswer": "DIAMANT",
      "roundRings": [{"displayOrder": 0, "syllab": "DIA"}, {"displayOrder": 1, "syllab": "MANT"}],
      "roundTips": "Le graphite des mines de crayon est lui aussi fait de carbone pur, mais ses atomes sont disposés autrement.",
      "roundListIndices": ["Quelle pierre précieuse, la plus dure des matières naturelles, est faite de carbone pur ?", "On le taille souvent en brillant pour les bagues de fiançailles."],
      "difficulty": 2
    },
    {
      "id": 1225,
      "roundAnswer": "HÉLIUM",
      "roundRings": [{"displayOrder": 0, "syllab": "HÉ"}, {"displayOrder": 1, "syllab": "LIUM"}],
      "roundTips": "C'est le deuxième élément le plus abondant de l'Univers, après l'hydrogène.",
      "roundListIndices": ["Quel gaz plus léger que l'air gonfle les ballons de fête et rend la voix aiguë quand on l'inspire ?", "Il a d'abord été découvert dans la lumière du Soleil, d'où son nom."],
      "difficulty": 2
    },
    {
      "id": 1226,
      "roundAnswer": "DANUBE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DA"},
        {"displayOrder": 1, "syllab": "NU"},
        {"displayOrder": 2, "syllab": "BE"}
      ],
      "roundTips": "C'est le fleuve qui traverse ou longe le plus de pays au monde : dix.",
      "roundListIndices": ["Quel fleuve d'Europe traverse Vienne, Bratislava, Budapest et Belgrade ?", "Il prend sa source dans la Forêt-Noire et se jette dans la mer Noire."],
      "difficulty": 2
    },
    {
      "id": 1227,
      "roundAnswer": "CURLING",
      "roundRings": [{"displayOrder": 0, "syllab": "CUR"}, {"displayOrder": 1, "syllab": "LING"}],
      "roundTips": "Les pierres des grandes compétitions sont souvent taillées dans le granit d'une petite île écossaise, Ailsa Craig.",
      "roundListIndices": ["Quel sport d'hiver consiste à faire glisser de lourdes pierres de granit vers une cible, en balayant la glace devant elles ?", "Il est né en Écosse au XVIe siècle."],
      "difficulty": 2
    },
    {
      "id": 1228,
      "roundAnswer": "GAULOIS",
      "roundRings": [{"displayOrder": 0, "syllab": "GAU"}, {"displayOrder": 1, "syllab": "LOIS"}],
      "roundTips": "Les casques à ailes qu'on leur prête souvent sont une invention d'artistes du XIXe siècle.",
      "roundListIndices": ["Comment appelle-t-on les peuples celtes qui vivaient sur le territoire de la France avant la conquête romaine ?", "Ils formaient des dizaines de peuples, comme les Arvernes, les Éduens ou les Parisii."],
      "difficulty": 2
    },
    {
      "id": 1229,
      "roundAnswer": "PHOTOSYNTHÈSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHO"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "SYN"},
        {"displayOrder": 3, "syllab": "THÈ"},
        {"displayOrder": 4, "syllab": "SE"}
      ],
      "roundTips": "Elle consomme du gaz carbonique et de l'eau, et rejette de l'oxygène.",
      "roundListIndices": ["Comment appelle-t-on le processus par lequel les plantes fabriquent leur matière grâce à la lumière du soleil ?", "Elle a lieu surtout dans les feuilles, grâce à un pigment vert, la chlorophylle."],
      "difficulty": 3,
      "answerGender": "f"
    },
    {
      "id": 1230,
      "roundAnswer": "ARCHIMÈDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "CHI"},
        {"displayOrder": 2, "syllab": "MÈ"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Son principe : tout corps plongé dans un liquide subit une poussée vers le haut égale au poids du liquide qu'il déplace.",
      "roundListIndices": ["Quel savant grec se serait écrié « Eurêka ! » en sortant de son bain ?", "Il vivait à Syracuse, en Sicile, au IIIe siècle av. J.-C."],
      "difficulty": 3
    },
    {
      "id": 1231,
      "roundAnswer": "PYTHAGORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PY"},
        {"displayOrder": 1, "syllab": "THA"},
        {"displayOrder": 2, "syllab": "GO"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Les Babyloniens connaissaient déjà cette relation plus de mille ans avant lui.",
      "roundListIndices": ["Quel mathématicien grec a donné son nom au théorème sur les côtés du triangle rectangle ?", "Il fonda une communauté de disciples à Crotone, dans le sud de l'Italie."],
      "difficulty": 3
    },
    {
      "id": 1232,
      "roundAnswer": "HIÉROGLYPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HIÉ"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "GLY"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Jean-François Champollion annonça leur déchiffrement en 1822.",
      "roundListIndices": ["Comment appelle-t-on les signes de l'écriture sacrée des anciens Égyptiens ?", "La pierre de Rosette, qui porte un même texte en trois écritures, a permis de les déchiffrer."],
      "difficulty": 3
    },
    {
      "id": 1233,
      "roundAnswer": "GUILLOTINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUIL"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "La dernière exécution capitale en France eut lieu en 1977 ; la peine de mort a été abolie en 1981.",
      "roundListIndices": ["Quelle machine d'exécution fut adoptée en France pendant la Révolution ?", "Elle porte le nom d'un médecin député qui en avait proposé l'usage."],
      "difficulty": 3
    },
    {
      "id": 1234,
      "roundAnswer": "RENAISSANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RE"},
        {"displayOrder": 1, "syllab": "NAIS"},
        {"displayOrder": 2, "syllab": "SAN"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Invité par François Ier, Léonard de Vinci finit sa vie au Clos Lucé, près d'Amboise, où il mourut en 1519.",
      "roundListIndices": ["Comment appelle-t-on le grand renouveau des arts et des sciences né en Italie aux XIVe et XVe siècles ?", "Léonard de Vinci et Michel-Ange en sont des figures majeures."],
      "difficulty": 3
    },
    {
      "id": 1235,
      "roundAnswer": "MONET",
      "roundRings": [{"displayOrder": 0, "syllab": "MO"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Le mot « impressionnisme » est né d'un article moqueur du critique Louis Leroy, en 1874.",
      "roundListIndices": ["Quel peintre, avec son tableau « Impression, soleil levant », a donné sans le vouloir son nom à l'impressionnisme ?", "Il a aménagé un jardin d'eau à Giverny, en Normandie."],
      "difficulty": 3
    },
    {
      "id": 1236,
      "roundAnswer": "ODYSSÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "DYS"},
        {"displayOrder": 2, "syllab": "SÉE"}
      ],
      "roundTips": "Son titre est devenu un nom commun pour désigner un long voyage plein d'aventures.",
      "roundListIndices": ["Quel poème d'Homère raconte le long retour d'Ulysse vers son île d'Ithaque ?", "Le héros y affronte le cyclope Polyphème et résiste au chant des sirènes."],
      "difficulty": 3
    },
    {
      "id": 1237,
      "roundAnswer": "PROMÉTHÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "MÉ"},
        {"displayOrder": 2, "syllab": "THÉE"}
      ],
      "roundTips": "Son foie repoussait chaque nuit, si bien que son supplice recommençait chaque jour, jusqu'à ce qu'Héraclès le délivre.",
      "roundListIndices": ["Quel Titan de la mythologie grecque vola le feu aux dieux pour le donner aux hommes ?", "Pour le punir, Zeus le fit enchaîner à un rocher où un aigle venait lui dévorer le foie."],
      "difficulty": 3
    },
    {
      "id": 1238,
      "roundAnswer": "ÉLECTRON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "LEC"},
        {"displayOrder": 2, "syllab": "TRON"}
      ],
      "roundTips": "Il a été découvert en 1897 par le physicien britannique Joseph John Thomson.",
      "roundListIndices": ["Quelle particule de charge négative tourne autour du noyau de l'atome ?", "Son déplacement dans un fil de métal forme le courant qui allume nos lampes."],
      "difficulty": 3
    },
    {
      "id": 1239,
      "roundAnswer": "VOLTAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VOL"},
        {"displayOrder": 1, "syllab": "TAI"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Ce nom est un pseudonyme : il s'appelait en réalité François-Marie Arouet.",
      "roundListIndices": ["Quel philosophe des Lumières a écrit le conte « Candide » ?", "Il passa les vingt dernières années de sa vie à Ferney, tout près de la frontière suisse."],
      "difficulty": 3
    },
    {
      "id": 1240,
      "roundAnswer": "DESCARTES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DES"},
        {"displayOrder": 1, "syllab": "CAR"},
        {"displayOrder": 2, "syllab": "TES"}
      ],
      "roundTips": "Les coordonnées qui repèrent un point sur un plan sont dites « cartésiennes » en son honneur.",
      "roundListIndices": ["Quel philosophe français a écrit « Je pense, donc je suis » ?", "Il est l'auteur du « Discours de la méthode », paru en 1637."],
      "difficulty": 3
    },
    {
      "id": 1241,
      "roundAnswer": "DÉCATHLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DÉ"},
        {"displayOrder": 1, "syllab": "CATH"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Le Français Kevin Mayer en a établi le record du monde en 2018, avec 9 126 points.",
      "roundListIndices": ["Quelle épreuve d'athlétisme réunit dix disciplines disputées sur deux jours ?", "Chez les femmes, l'épreuve combinée des grands championnats n'en compte que sept."],
      "difficulty": 3
    },
    {
      "id": 1242,
      "roundAnswer": "BÉARNAISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BÉ"},
        {"displayOrder": 1, "syllab": "AR"},
        {"displayOrder": 2, "syllab": "NAI"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Son nom rend hommage au Béarn, la région natale du roi Henri IV.",
      "roundListIndices": ["Quelle sauce à l'estragon et à l'échalote, cousine de la hollandaise, accompagne souvent la viande grillée ?", "Malgré son nom, elle aurait été créée près de Paris, à Saint-Germain-en-Laye, dans les années 1830."],
      "difficulty": 3
    },
    {
      "id": 1243,
      "roundAnswer": "SAFRAN",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "FRAN"}],
      "roundTips": "Il faut récolter à la main plus de cent mille fleurs pour en obtenir un seul kilo.",
      "roundListIndices": ["Quelle épice, la plus chère du monde, est faite des stigmates séchés d'une fleur de crocus ?", "Elle donne sa couleur jaune orangé à la paella et à la bouillabaisse."],
      "difficulty": 3
    },
    {
      "id": 1244,
      "roundAnswer": "VANILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VA"},
        {"displayOrder": 1, "syllab": "NIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "En 1841, un jeune esclave de l'île de La Réunion, Edmond Albius, découvrit comment polliniser sa fleur à la main.",
      "roundListIndices": ["Quelle épice provient de la gousse d'une orchidée originaire du Mexique ?", "Ses gousses vertes deviennent noires et parfumées en séchant pendant plusieurs mois."],
      "difficulty": 3
    },
    {
      "id": 1245,
      "roundAnswer": "SÉQUOIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SÉ"},
        {"displayOrder": 1, "syllab": "QUOI"},
        {"displayOrder": 2, "syllab": "A"}
      ],
      "roundTips": "Le plus haut connu, surnommé Hyperion, dépasse 115 mètres.",
      "roundListIndices": ["Quel conifère géant de Californie compte parmi les arbres les plus hauts du monde ?", "Il porterait le nom d'un savant cherokee qui inventa une écriture pour sa langue."],
      "difficulty": 3
    },
    {
      "id": 1246,
      "roundAnswer": "NARVAL",
      "roundRings": [{"displayOrder": 0, "syllab": "NAR"}, {"displayOrder": 1, "syllab": "VAL"}],
      "roundTips": "Au Moyen Âge, ses défenses se vendaient à prix d'or comme de prétendues cornes de licorne.",
      "roundListIndices": ["Quel cétacé de l'Arctique porte une longue défense torsadée, qui a nourri la légende de la licorne ?", "Cette défense est en réalité une dent qui traverse sa lèvre supérieure."],
      "difficulty": 3
    },
    {
      "id": 1247,
      "roundAnswer": "PANGOLIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAN"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "LIN"}
      ],
      "roundTips": "Ses écailles sont faites de kératine, la même matière que nos ongles.",
      "roundListIndices": ["Quel mammifère couvert d'écailles se roule en boule et se nourrit de fourmis et de termites ?", "Il vit en Afrique et en Asie, et il est l'un des mammifères les plus braconnés du monde."],
      "difficulty": 3
    },
    {
      "id": 1248,
      "roundAnswer": "ORNITHORYNQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "THO"},
        {"displayOrder": 3, "syllab": "RYN"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Les premiers savants européens qui en reçurent un spécimen crurent à une farce d'empailleur.",
      "roundListIndices": ["Quel mammifère australien à bec de canard pond des œufs ?", "Le mâle porte sur les pattes arrière un ergot venimeux."],
      "difficulty": 3
    },
    {
      "id": 1249,
      "roundAnswer": "MISSISSIPPI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MIS"},
        {"displayOrder": 1, "syllab": "SIS"},
        {"displayOrder": 2, "syllab": "SIP"},
        {"displayOrder": 3, "syllab": "PI"}
      ],
      "roundTips": "En 1682, le Français Cavelier de La Salle le descendit jusqu'à la mer et nomma la région Louisiane, en l'honneur de Louis XIV.",
      "roundListIndices": ["Quel grand fleuve d'Amérique du Nord se jette dans le golfe du Mexique près de La Nouvelle-Orléans ?", "Mark Twain y a fait naviguer Tom Sawyer et Huckleberry Finn."],
      "difficulty": 3
    },
    {
      "id": 1250,
      "roundAnswer": "TOUTÂNKHAMON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TOU"},
        {"displayOrder": 1, "syllab": "TÂN"},
        {"displayOrder": 2, "syllab": "KHA"},
        {"displayOrder": 3, "syllab": "MON"}
      ],
      "roundTips": "Son tombeau fut découvert par l'archéologue britannique Howard Carter, dans la Vallée des Rois.",
      "roundListIndices": ["Quel jeune pharaon est célèbre pour son tombeau retrouvé presque intact en 1922 ?", "Son masque funéraire en or est l'un des trésors de l'Égypte."],
      "difficulty": 3
    },
    {
      "id": 1251,
      "roundAnswer": "MAGELLAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "GEL"},
        {"displayOrder": 2, "syllab": "LAN"}
      ],
      "roundTips": "Il fut tué aux Philippines en 1521 ; un seul navire, commandé par Elcano, revint en Espagne en 1522.",
      "roundListIndices": ["Quel navigateur portugais dirigea la première expédition autour du monde, sans en voir la fin ?", "Un détroit de l'extrême sud de l'Amérique porte son nom."],
      "difficulty": 3
    },
    {
      "id": 1252,
      "roundAnswer": "CYRANO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CY"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "NO"}
      ],
      "roundTips": "Le personnage s'inspire d'un véritable écrivain du XVIIe siècle, Savinien de Cyrano de Bergerac.",
      "roundListIndices": ["Quel héros d'Edmond Rostand, au nez démesuré, prête sa plume à Christian pour séduire Roxane ?", "La pièce a été créée à Paris en 1897, avec un immense succès."],
      "difficulty": 3
    },
    {
      "id": 1253,
      "roundAnswer": "GAVROCHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "VRO"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "Dans le roman, il est le fils des Thénardier, qui l'ont abandonné.",
      "roundListIndices": ["Quel gamin de Paris, personnage des « Misérables », meurt sur une barricade en chantant ?", "Son nom est devenu un nom commun pour désigner un enfant des rues, malicieux et effronté."],
      "difficulty": 3
    },
    {
      "id": 1254,
      "roundAnswer": "ROBESPIERRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "BES"},
        {"displayOrder": 2, "syllab": "PIER"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Sa chute, le 9 Thermidor an II, marqua la fin de la Terreur.",
      "roundListIndices": ["Quel révolutionnaire, surnommé « l'Incorruptible », fut guillotiné en juillet 1794 ?", "Il était l'une des principales figures du Comité de salut public pendant la Terreur."],
      "difficulty": 3
    },
    {
      "id": 1255,
      "roundAnswer": "RICHELIEU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RI"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "LIEU"}
      ],
      "roundTips": "Les membres de l'Académie française sont surnommés les « Immortels », d'après la devise « À l'immortalité » inscrite sur son sceau.",
      "roundListIndices": ["Quel cardinal, principal ministre de Louis XIII, fonda l'Académie française en 1635 ?", "Il est l'adversaire des héros dans « Les Trois Mousquetaires » d'Alexandre Dumas."],
      "difficulty": 3
    },
    {
      "id": 1256,
      "roundAnswer": "CHROMOSOME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHRO"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "SO"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "La trisomie 21 est due à la présence de trois exemplaires du numéro 21 au lieu de deux.",
      "roundListIndices": ["Comment appelle-t-on chacun des bâtonnets d'ADN du noyau de la cellule, dont l'être humain possède 23 paires ?", "La paire X et Y détermine le sexe."],
      "difficulty": 3
    },
    {
      "id": 1257,
      "roundAnswer": "HÉMOGLOBINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "GLO"},
        {"displayOrder": 3, "syllab": "BI"},
        {"displayOrder": 4, "syllab": "NE"}
      ],
      "roundTips": "Chez la pieuvre, c'est une autre protéine, à base de cuivre, qui transporte l'oxygène : son sang est bleu.",
      "roundListIndices": ["Quelle protéine des globules rouges transporte l'oxygène dans le sang ?", "Elle contient du fer, qui donne au sang sa couleur rouge."],
      "difficulty": 3
    },
    {
      "id": 1258,
      "roundAnswer": "PANCRÉAS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAN"},
        {"displayOrder": 1, "syllab": "CRÉ"},
        {"displayOrder": 2, "syllab": "AS"}
      ],
      "roundTips": "Le diabète de type 1 survient quand il ne produit plus assez d'insuline.",
      "roundListIndices": ["Quel organe situé derrière l'estomac produit l'insuline ?", "Il fabrique aussi des sucs qui aident à digérer les aliments."],
      "difficulty": 3
    },
    {
      "id": 1259,
      "roundAnswer": "ALUMINIUM",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "LU"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "NIUM"}
      ],
      "roundTips": "Au milieu du XIXe siècle, il était plus précieux que l'or, et Napoléon III en fit faire des couverts pour ses invités de marque.",
      "roundListIndices": ["Quel métal léger, tiré de la bauxite, sert à fabriquer les canettes ?", "La bauxite doit son nom au village des Baux-de-Provence."],
      "difficulty": 3
    },
    {
      "id": 1260,
      "roundAnswer": "TECTONIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TEC"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Ces mouvements expliquent la formation des montagnes, les séismes et la plupart des volcans.",
      "roundListIndices": ["Comment appelle-t-on la théorie, dite « des plaques », qui décrit le mouvement des grandes plaques de l'écorce terrestre ?", "Alfred Wegener avait proposé l'idée de la dérive des continents dès 1912."],
      "difficulty": 3
    },
    {
      "id": 1261,
      "roundAnswer": "RICHTER",
      "roundRings": [{"displayOrder": 0, "syllab": "RICH"}, {"displayOrder": 1, "syllab": "TER"}],
      "roundTips": "Cette échelle est logarithmique : un degré de plus correspond à des ondes dix fois plus amples.",
      "roundListIndices": ["Quel sismologue américain a donné son nom à une échelle de magnitude des séismes ?", "Il l'a mise au point en 1935, en Californie."],
      "difficulty": 3
    },
    {
      "id": 1262,
      "roundAnswer": "ESTUAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "TUAI"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "L'eau douce du fleuve s'y mêle à l'eau salée, au rythme des marées.",
      "roundListIndices": ["Comment appelle-t-on l'embouchure d'un fleuve qui s'élargit en forme d'entonnoir vers la mer ?", "Celui de la Gironde est le plus vaste d'Europe occidentale."],
      "difficulty": 3
    },
    {
      "id": 1263,
      "roundAnswer": "MOUSSON",
      "roundRings": [{"displayOrder": 0, "syllab": "MOUS"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "En Inde, son arrivée, attendue chaque année vers le mois de juin, est vitale pour les récoltes.",
      "roundListIndices": ["Comment appelle-t-on le vent saisonnier d'Asie du Sud qui apporte de fortes pluies en été ?", "Son nom vient d'un mot arabe qui signifie « saison »."],
      "difficulty": 3
    },
    {
      "id": 1264,
      "roundAnswer": "SAXOPHONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "XO"},
        {"displayOrder": 2, "syllab": "PHO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Bien qu'il soit en métal, il appartient à la famille des bois, car son son naît de la vibration d'une anche.",
      "roundListIndices": ["Quel instrument à anche, en métal, inventé dans les années 1840 par un facteur belge, est un pilier du jazz ?", "Son inventeur, Adolphe, lui a donné son propre nom de famille."],
      "difficulty": 3
    },
    {
      "id": 1265,
      "roundAnswer": "VIOLONCELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VIO"},
        {"displayOrder": 1, "syllab": "LON"},
        {"displayOrder": 2, "syllab": "CEL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Sa tessiture est souvent comparée à celle de la voix humaine masculine.",
      "roundListIndices": ["Quel instrument à cordes frottées, entre l'alto et la contrebasse, se joue assis, calé entre les genoux ?", "Jean-Sébastien Bach a écrit six suites pour cet instrument seul."],
      "difficulty": 3
    },
    {
      "id": 1266,
      "roundAnswer": "ALEXANDRIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "XAN"},
        {"displayOrder": 3, "syllab": "DRIN"}
      ],
      "roundTips": "Son nom viendrait du « Roman d'Alexandre », un long poème du XIIe siècle écrit dans ce mètre.",
      "roundListIndices": ["Comment appelle-t-on le vers de douze syllabes de la poésie classique française ?", "Les grandes tragédies du XVIIe siècle sont écrites dans ce vers."],
      "difficulty": 3
    },
    {
      "id": 1267,
      "roundAnswer": "SONNET",
      "roundRings": [{"displayOrder": 0, "syllab": "SON"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Cette forme est née en Italie et fut rendue célèbre par Pétrarque au XIVe siècle.",
      "roundListIndices": ["Comment appelle-t-on le poème de quatorze vers, formé de deux quatrains et de deux tercets ?", "Ronsard et José-Maria de Heredia en ont écrit de célèbres."],
      "difficulty": 3
    },
    {
      "id": 1268,
      "roundAnswer": "HAÏKU",
      "roundRings": [{"displayOrder": 0, "syllab": "HAÏ"}, {"displayOrder": 1, "syllab": "KU"}],
      "roundTips": "Bashō, poète japonais du XVIIe siècle, en est le maître le plus célèbre.",
      "roundListIndices": ["Comment s'appelle le très court poème japonais de dix-sept syllabes, réparties en trois vers ?", "Il évoque souvent une saison ou un instant de la nature."],
      "difficulty": 3
    },
    {
      "id": 1269,
      "roundAnswer": "BAUDELAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAU"},
        {"displayOrder": 1, "syllab": "DE"},
        {"displayOrder": 2, "syllab": "LAI"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le recueil valut à son auteur un procès pour outrage à la morale publique, et six poèmes durent en être retirés.",
      "roundListIndices": ["Quel poète a publié « Les Fleurs du mal » en 1857 ?", "Il a aussi traduit en français les nouvelles d'Edgar Allan Poe."],
      "difficulty": 3
    },
    {
      "id": 1270,
      "roundAnswer": "RIMBAUD",
      "roundRings": [{"displayOrder": 0, "syllab": "RIM"}, {"displayOrder": 1, "syllab": "BAUD"}],
      "roundTips": "Il vécut une relation orageuse avec le poète Paul Verlaine, qui finit par lui tirer dessus à Bruxelles en 1873.",
      "roundListIndices": ["Quel poète a écrit « Le Bateau ivre » à seize ans, avant de renoncer à la poésie et de partir commercer en Afrique ?", "Il est né à Charleville, dans les Ardennes, en 1854."],
      "difficulty": 3
    },
    {
      "id": 1271,
      "roundAnswer": "SOCRATE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SO"},
        {"displayOrder": 1, "syllab": "CRA"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Sa méthode, qui aide l'interlocuteur à découvrir lui-même la vérité par des questions, s'appelle la maïeutique.",
      "roundListIndices": ["Quel philosophe athénien, condamné à boire la ciguë en 399 av. J.-C., n'a laissé aucun écrit ?", "Son disciple Platon a rapporté ses dialogues."],
      "difficulty": 3
    },
    {
      "id": 1272,
      "roundAnswer": "HANNIBAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HAN"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "BAL"}
      ],
      "roundTips": "Il fut finalement vaincu par le Romain Scipion l'Africain à Zama, en 202 av. J.-C.",
      "roundListIndices": ["Quel général carthaginois franchit les Alpes avec des éléphants pour attaquer Rome ?", "Il remporta une victoire écrasante à Cannes, en Italie, en 216 av. J.-C."],
      "difficulty": 3
    },
    {
      "id": 1273,
      "roundAnswer": "CLOVIS",
      "roundRings": [{"displayOrder": 0, "syllab": "CLO"}, {"displayOrder": 1, "syllab": "VIS"}],
      "roundTips": "Il fit de Paris la capitale de son royaume.",
      "roundListIndices": ["Quel roi des Francs fut baptisé à Reims par l'évêque Remi, vers l'an 500 ?", "Une célèbre anecdote raconte sa vengeance à propos d'un vase brisé à Soissons."],
      "difficulty": 3
    },
    {
      "id": 1274,
      "roundAnswer": "ORLÉANS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "ANS"}
      ],
      "roundTips": "La ville fête chaque année sa libération, au début du mois de mai, et Jeanne d'Arc est surnommée « la Pucelle » de cette cité.",
      "roundListIndices": ["Quelle ville Jeanne d'Arc délivra-t-elle du siège des Anglais en 1429 ?", "Elle est traversée par la Loire."],
      "difficulty": 3
    },
    {
      "id": 1275,
      "roundAnswer": "VAUBAN",
      "roundRings": [{"displayOrder": 0, "syllab": "VAU"}, {"displayOrder": 1, "syllab": "BAN"}],
      "roundTips": "Devenu maréchal de France, il proposa un impôt plus juste, la « dîme royale », ce qui lui valut la disgrâce.",
      "roundListIndices": ["Quel ingénieur militaire de Louis XIV entoura la France d'une « ceinture de fer » de places fortes ?", "Douze sites fortifiés de sa main sont inscrits au patrimoine mondial de l'UNESCO."],
      "difficulty": 3
    },
    {
      "id": 1276,
      "roundAnswer": "ENCYCLOPÉDIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "CY"},
        {"displayOrder": 2, "syllab": "CLO"},
        {"displayOrder": 3, "syllab": "PÉ"},
        {"displayOrder": 4, "syllab": "DIE"}
      ],
      "roundTips": "Son titre complet la présentait comme un « dictionnaire raisonné des sciences, des arts et des métiers ».",
      "roundListIndices": ["Quel grand ouvrage du siècle des Lumières fut dirigé par Diderot et d'Alembert ?", "Son premier volume parut en 1751."],
      "difficulty": 3
    },
    {
      "id": 1277,
      "roundAnswer": "AUSTERLITZ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AUS"},
        {"displayOrder": 1, "syllab": "TER"},
        {"displayOrder": 2, "syllab": "LITZ"}
      ],
      "roundTips": "Une gare et un pont de Paris portent son nom.",
      "roundListIndices": ["Quelle victoire de Napoléon, le 2 décembre 1805, est aussi appelée « bataille des Trois Empereurs » ?", "Elle eut lieu en Moravie, dans l'actuelle Tchéquie."],
      "difficulty": 3
    },
    {
      "id": 1278,
      "roundAnswer": "TRAFALGAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRA"},
        {"displayOrder": 1, "syllab": "FAL"},
        {"displayOrder": 2, "syllab": "GAR"}
      ],
      "roundTips": "Une grande place de Londres, où se dresse la colonne de Nelson, porte le nom de cette bataille.",
      "roundListIndices": ["Près de quel cap espagnol la flotte de l'amiral Nelson vainquit-elle les flottes française et espagnole en 1805 ?", "Nelson y fut mortellement blessé par un tireur d'un navire français."],
      "difficulty": 3
    },
    {
      "id": 1279,
      "roundAnswer": "DREYFUS",
      "roundRings": [{"displayOrder": 0, "syllab": "DREY"}, {"displayOrder": 1, "syllab": "FUS"}],
      "roundTips": "Il fut réhabilité en 1906 et réintégré dans l'armée.",
      "roundListIndices": ["Quel capitaine, accusé à tort de trahison en 1894, fut au cœur d'une affaire qui divisa la France ?", "Un célèbre romancier prit sa défense dans un article intitulé « J'accuse... ! »."],
      "difficulty": 3
    },
    {
      "id": 1280,
      "roundAnswer": "VERDUN",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "DUN"}],
      "roundTips": "Elle dura environ dix mois et fit plus de trois cent mille morts.",
      "roundListIndices": ["Quelle bataille de 1916, l'une des plus longues de la Première Guerre mondiale, opposa Français et Allemands dans la Meuse ?", "Les forts de Douaumont et de Vaux en furent des enjeux majeurs."],
      "difficulty": 3
    },
    {
      "id": 1281,
      "roundAnswer": "LAVOISIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "VOI"},
        {"displayOrder": 2, "syllab": "SIER"}
      ],
      "roundTips": "Il était fermier général, c'est-à-dire collecteur d'impôts, ce qui lui valut d'être exécuté sous la Terreur.",
      "roundListIndices": ["Quel chimiste français, guillotiné en 1794, est considéré comme le père de la chimie moderne ?", "On lui attribue la formule « Rien ne se perd, rien ne se crée, tout se transforme »."],
      "difficulty": 3
    },
    {
      "id": 1282,
      "roundAnswer": "COPERNIC",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "PER"},
        {"displayOrder": 2, "syllab": "NIC"}
      ],
      "roundTips": "On parle de « révolution copernicienne » pour désigner un renversement complet de point de vue.",
      "roundListIndices": ["Quel astronome polonais a défendu au XVIe siècle l'idée que la Terre tourne autour du Soleil ?", "Son grand livre parut en 1543, l'année de sa mort."],
      "difficulty": 3
    },
    {
      "id": 1283,
      "roundAnswer": "GALILÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "LÉE"}
      ],
      "roundTips": "Ces quatre satellites, Io, Europe, Ganymède et Callisto, sont appelés les lunes galiléennes.",
      "roundListIndices": ["Quel savant italien découvrit en 1610, avec sa lunette, les quatre plus grosses lunes de Jupiter ?", "Condamné par l'Inquisition, il aurait murmuré : « Et pourtant, elle tourne ! »"],
      "difficulty": 3
    },
    {
      "id": 1284,
      "roundAnswer": "PLANCTON",
      "roundRings": [{"displayOrder": 0, "syllab": "PLANC"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "Sa partie végétale, le phytoplancton, produit une grande partie de l'oxygène de la planète.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble des êtres vivants, souvent minuscules, qui dérivent au gré des courants marins ?", "Les baleines à fanons s'en nourrissent."],
      "difficulty": 3
    },
    {
      "id": 1285,
      "roundAnswer": "LICHEN",
      "roundRings": [{"displayOrder": 0, "syllab": "LI"}, {"displayOrder": 1, "syllab": "CHEN"}],
      "roundTips": "Le champignon apporte l'eau et les sels minéraux ; l'algue fabrique les sucres grâce à la lumière.",
      "roundListIndices": ["Quel organisme résulte de l'association d'un champignon et d'une algue ?", "On le voit souvent sur les rochers et les troncs ; la plupart des espèces ne supportent pas l'air pollué."],
      "difficulty": 3
    },
    {
      "id": 1286,
      "roundAnswer": "OUAGADOUGOU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OUA"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "DOU"},
        {"displayOrder": 3, "syllab": "GOU"}
      ],
      "roundTips": "Le Burkina Faso s'appelait la Haute-Volta jusqu'en 1984.",
      "roundListIndices": ["Quelle est la capitale du Burkina Faso ?", "Elle accueille tous les deux ans le Fespaco, grand festival du cinéma africain."],
      "difficulty": 3
    },
    {
      "id": 1287,
      "roundAnswer": "CANBERRA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAN"},
        {"displayOrder": 1, "syllab": "BER"},
        {"displayOrder": 2, "syllab": "RA"}
      ],
      "roundTips": "Ses plans ont été dessinés par les architectes américains Walter Burley Griffin et Marion Mahony Griffin.",
      "roundListIndices": ["Quelle est la capitale de l'Australie ?", "Elle a été bâtie pour départager Sydney et Melbourne, qui se disputaient ce titre."],
      "difficulty": 3
    },
    {
      "id": 1288,
      "roundAnswer": "WELLINGTON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WEL"},
        {"displayOrder": 1, "syllab": "LING"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "C'est la capitale d'État la plus australe du monde.",
      "roundListIndices": ["Quelle est la capitale de la Nouvelle-Zélande ?", "Elle porte le nom d'un duc britannique, vainqueur de Napoléon à Waterloo."],
      "difficulty": 3
    },
    {
      "id": 1289,
      "roundAnswer": "BOSPHORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOS"},
        {"displayOrder": 1, "syllab": "PHO"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Trois ponts suspendus et des tunnels le franchissent aujourd'hui.",
      "roundListIndices": ["Quel détroit relie la mer Noire à la mer de Marmara et coupe Istanbul en deux ?", "Son nom grec signifierait « passage de la vache », en souvenir d'Io, changée en génisse."],
      "difficulty": 3
    },
    {
      "id": 1290,
      "roundAnswer": "GIBRALTAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GI"},
        {"displayOrder": 1, "syllab": "BRAL"},
        {"displayOrder": 2, "syllab": "TAR"}
      ],
      "roundTips": "Son nom vient de l'arabe « Djebel Tariq », la montagne de Tariq, chef de la conquête musulmane de l'Espagne en 711.",
      "roundListIndices": ["Quel détroit sépare l'Espagne du Maroc ?", "Dans l'Antiquité, on y plaçait les Colonnes d'Hercule, limite du monde connu."],
      "difficulty": 3
    },
    {
      "id": 1291,
      "roundAnswer": "BAÏKAL",
      "roundRings": [{"displayOrder": 0, "syllab": "BAÏ"}, {"displayOrder": 1, "syllab": "KAL"}],
      "roundTips": "Il abrite un phoque d'eau douce qu'on ne trouve nulle part ailleurs, le nerpa.",
      "roundListIndices": ["Quel lac de Sibérie est le plus profond du monde ?", "Il contient à lui seul environ un cinquième de l'eau douce liquide de surface de la planète."],
      "difficulty": 3
    },
    {
      "id": 1292,
      "roundAnswer": "TITICACA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TI"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "CA"}
      ],
      "roundTips": "Il se trouve à plus de 3 800 mètres d'altitude.",
      "roundListIndices": ["Quel lac des Andes, partagé entre le Pérou et la Bolivie, est l'un des plus hauts lacs navigables du monde ?", "Le peuple des Uros y vit sur des îles flottantes faites de roseaux."],
      "difficulty": 3
    },
    {
      "id": 1293,
      "roundAnswer": "VERMEER",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "MEER"}],
      "roundTips": "On ne lui attribue aujourd'hui qu'environ trente-cinq tableaux.",
      "roundListIndices": ["Quel peintre hollandais du XVIIe siècle a peint « La Jeune Fille à la perle » ?", "Il a passé toute sa vie à Delft."],
      "difficulty": 3
    },
    {
      "id": 1294,
      "roundAnswer": "REMBRANDT",
      "roundRings": [{"displayOrder": 0, "syllab": "REM"}, {"displayOrder": 1, "syllab": "BRANDT"}],
      "roundTips": "« La Ronde de nuit » représente en fait une scène de jour, assombrie par un vernis qui a noirci avec le temps.",
      "roundListIndices": ["Quel peintre néerlandais du XVIIe siècle est l'auteur de « La Ronde de nuit » ?", "Il a réalisé des dizaines d'autoportraits au fil de sa vie."],
      "difficulty": 3
    },
    {
      "id": 1295,
      "roundAnswer": "BOTTICELLI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOT"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CEL"},
        {"displayOrder": 3, "syllab": "LI"}
      ],
      "roundTips": "Son surnom, qui signifie « petit tonneau », aurait d'abord été donné à son frère aîné.",
      "roundListIndices": ["Quel peintre florentin de la Renaissance a peint « La Naissance de Vénus » ?", "Ce tableau est conservé à la galerie des Offices, à Florence."],
      "difficulty": 3
    },
    {
      "id": 1296,
      "roundAnswer": "CÉZANNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CÉ"},
        {"displayOrder": 1, "syllab": "ZAN"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Par sa façon de construire les formes, il est considéré comme l'un des précurseurs du cubisme.",
      "roundListIndices": ["Quel peintre d'Aix-en-Provence a représenté des dizaines de fois la montagne Sainte-Victoire ?", "Il a aussi peint une série de « Joueurs de cartes »."],
      "difficulty": 3
    },
    {
      "id": 1297,
      "roundAnswer": "DEBUSSY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DE"},
        {"displayOrder": 1, "syllab": "BUS"},
        {"displayOrder": 2, "syllab": "SY"}
      ],
      "roundTips": "On le rattache souvent à l'impressionnisme musical, une étiquette qu'il n'aimait pourtant pas.",
      "roundListIndices": ["Quel compositeur français a écrit « Clair de lune » et « La Mer » ?", "Son « Prélude à l'après-midi d'un faune » s'inspire d'un poème de Mallarmé."],
      "difficulty": 3
    },
    {
      "id": 1298,
      "roundAnswer": "BIZET",
      "roundRings": [{"displayOrder": 0, "syllab": "BI"}, {"displayOrder": 1, "syllab": "ZET"}],
      "roundTips": "Mal accueilli à sa création, « Carmen » est devenu l'un des opéras les plus joués au monde.",
      "roundListIndices": ["Quel compositeur français a écrit l'opéra « Carmen » ?", "Il est mort en 1875, trois mois après la création de cet opéra."],
      "difficulty": 3
    },
    {
      "id": 1299,
      "roundAnswer": "VERDI",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "DI"}],
      "roundTips": "« La Traviata » s'inspire de « La Dame aux camélias », d'Alexandre Dumas fils.",
      "roundListIndices": ["Quel compositeur italien a écrit les opéras « La Traviata » et « Aida » ?", "Le chœur des esclaves de son opéra « Nabucco » est devenu un chant patriotique italien."],
      "difficulty": 3
    },
    {
      "id": 1300,
      "roundAnswer": "GARGOUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GAR"},
        {"displayOrder": 1, "syllab": "GOUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les célèbres chimères de Notre-Dame de Paris, qui n'évacuent pas l'eau, n'en sont pas à proprement parler.",
      "roundListIndices": ["Comment appelle-t-on la sculpture, souvent monstrueuse, qui rejette l'eau de pluie loin des murs d'une cathédrale ?", "Son nom évoque le bruit de l'eau qui passe dans la gorge."],
      "difficulty": 3
    },
    {
      "id": 1301,
      "roundAnswer": "ROSACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Pour le vitrail, on dit aussi une rose ; Notre-Dame de Paris en possède trois.",
      "roundListIndices": ["Quel mot désigne à la fois le grand vitrail circulaire des cathédrales gothiques et l'ornement circulaire en plâtre au centre d'un plafond ?", "Ce mot est formé sur le nom d'une fleur."],
      "difficulty": 3
    },
    {
      "id": 1302,
      "roundAnswer": "ZOLA",
      "roundRings": [{"displayOrder": 0, "syllab": "ZO"}, {"displayOrder": 1, "syllab": "LA"}],
      "roundTips": "La série compte vingt romans, publiés entre 1871 et 1893.",
      "roundListIndices": ["Quel écrivain a raconté l'histoire d'une famille sous le Second Empire dans la série des « Rougon-Macquart » ?", "Son roman « Germinal » décrit la vie des mineurs du Nord."],
      "difficulty": 3
    },
    {
      "id": 1303,
      "roundAnswer": "FLAUBERT",
      "roundRings": [{"displayOrder": 0, "syllab": "FLAU"}, {"displayOrder": 1, "syllab": "BERT"}],
      "roundTips": "On lui prête la phrase « Madame Bovary, c'est moi », sans aucune preuve qu'il l'ait vraiment prononcée.",
      "roundListIndices": ["Quel écrivain normand a publié « Madame Bovary » en 1857 ?", "Il a aussi écrit « Salammbô » et « L'Éducation sentimentale »."],
      "difficulty": 3
    },
    {
      "id": 1304,
      "roundAnswer": "BALZAC",
      "roundRings": [{"displayOrder": 0, "syllab": "BAL"}, {"displayOrder": 1, "syllab": "ZAC"}],
      "roundTips": "Il buvait des quantités impressionnantes de café pour écrire la nuit.",
      "roundListIndices": ["Quel romancier a rassemblé ses œuvres sous le titre « La Comédie humaine » ?", "« Le Père Goriot » et « Eugénie Grandet » en font partie."],
      "difficulty": 3
    },
    {
      "id": 1305,
      "roundAnswer": "RACINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "CI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Il devint plus tard historiographe du roi Louis XIV, chargé d'écrire l'histoire de son règne.",
      "roundListIndices": ["Quel auteur du XVIIe siècle a écrit les tragédies « Phèdre » et « Andromaque » ?", "Il fut élevé par les jansénistes de l'abbaye de Port-Royal."],
      "difficulty": 3
    },
    {
      "id": 1306,
      "roundAnswer": "SISYPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "SY"},
        {"displayOrder": 2, "syllab": "PHE"}
      ],
      "roundTips": "Camus conclut son essai par ces mots : « Il faut imaginer Sisyphe heureux. »",
      "roundListIndices": ["Quel personnage de la mythologie grecque fut condamné à pousser éternellement un rocher jusqu'au sommet d'une colline ?", "Albert Camus lui a consacré un essai en 1942."],
      "difficulty": 3
    },
    {
      "id": 1307,
      "roundAnswer": "CASSANDRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAS"},
        {"displayOrder": 1, "syllab": "SAN"},
        {"displayOrder": 2, "syllab": "DRE"}
      ],
      "roundTips": "On appelle encore ainsi une personne qui annonce des malheurs sans être écoutée.",
      "roundListIndices": ["Quelle princesse troyenne avait le don de prophétie, mais était condamnée à ne jamais être crue ?", "C'est le dieu Apollon qui lui avait fait ce don, avant de la maudire."],
      "difficulty": 3
    },
    {
      "id": 1308,
      "roundAnswer": "PANDORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAN"},
        {"displayOrder": 1, "syllab": "DO"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Chez le poète Hésiode, il s'agissait d'une jarre : la « boîte » n'est apparue qu'à la Renaissance.",
      "roundListIndices": ["Selon la mythologie grecque, quelle première femme ouvrit le récipient qui répandit les maux sur le monde ?", "Au fond du récipient, seule resta l'espérance."],
      "difficulty": 3
    },
    {
      "id": 1309,
      "roundAnswer": "ATLAS",
      "roundRings": [{"displayOrder": 0, "syllab": "AT"}, {"displayOrder": 1, "syllab": "LAS"}],
      "roundTips": "Au XVIe siècle, le géographe Mercator donna son nom à un recueil de cartes, et l'usage est resté.",
      "roundListIndices": ["Quel Titan fut condamné par Zeus à porter la voûte du ciel sur ses épaules ?", "Son nom désigne aussi un recueil de cartes et la première vertèbre du cou."],
      "difficulty": 3
    },
    {
      "id": 1310,
      "roundAnswer": "PALINDROME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LIN"},
        {"displayOrder": 2, "syllab": "DRO"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "La phrase « Ésope reste ici et se repose » en est un exemple célèbre.",
      "roundListIndices": ["Comment appelle-t-on un mot qui se lit de la même façon dans les deux sens, comme « radar » ?", "« Kayak » et « ressasser » en sont d'autres exemples."],
      "difficulty": 3
    },
    {
      "id": 1311,
      "roundAnswer": "ANAGRAMME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "GRAM"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Rabelais publia ses premiers livres sous le nom d'Alcofribas Nasier, obtenu en mélangeant les lettres de « François Rabelais ».",
      "roundListIndices": ["Comment appelle-t-on un mot obtenu en mélangeant les lettres d'un autre, comme « niche » et « chien » ?", "« Marie » et « aimer » en sont un autre exemple."],
      "difficulty": 3
    },
    {
      "id": 1312,
      "roundAnswer": "POUBELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POU"},
        {"displayOrder": 1, "syllab": "BEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le préfet Eugène Poubelle imposait déjà le tri : une boîte pour les déchets, une pour les papiers et chiffons, une pour le verre et la vaisselle.",
      "roundListIndices": ["Quel objet du quotidien doit son nom au préfet de la Seine qui l'imposa aux Parisiens en 1884 ?", "On la sort souvent le soir, avant le passage des éboueurs."],
      "difficulty": 3
    },
    {
      "id": 1313,
      "roundAnswer": "CLAFOUTIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLA"},
        {"displayOrder": 1, "syllab": "FOU"},
        {"displayOrder": 2, "syllab": "TIS"}
      ],
      "roundTips": "Les noyaux, laissés dans les cerises, donnent au dessert un léger goût d'amande.",
      "roundListIndices": ["Quel dessert du Limousin est traditionnellement fait avec des cerises noires non dénoyautées ?", "Les fruits sont noyés dans une pâte proche de celle des crêpes, puis cuits au four."],
      "difficulty": 3
    },
    {
      "id": 1314,
      "roundAnswer": "ROQUEFORT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "FORT"}
      ],
      "roundTips": "En 1925, il fut le premier fromage français à recevoir une appellation d'origine.",
      "roundListIndices": ["Quel fromage de brebis à pâte persillée est affiné dans les caves d'un village de l'Aveyron ?", "Il doit ses veines bleues à un champignon microscopique, un pénicillium."],
      "difficulty": 3
    },
    {
      "id": 1315,
      "roundAnswer": "PARMENTIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAR"},
        {"displayOrder": 1, "syllab": "MEN"},
        {"displayOrder": 2, "syllab": "TIER"}
      ],
      "roundTips": "Selon la légende, il fit garder un champ de pommes de terre le jour pour attiser la curiosité des voleurs la nuit.",
      "roundListIndices": ["Quel pharmacien militaire fit adopter la pomme de terre par les Français à la fin du XVIIIe siècle ?", "Un plat gratiné de viande hachée et de purée porte son nom."],
      "difficulty": 3
    },
    {
      "id": 1316,
      "roundAnswer": "EDELWEISS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "E"},
        {"displayOrder": 1, "syllab": "DEL"},
        {"displayOrder": 2, "syllab": "WEISS"}
      ],
      "roundTips": "Il est protégé dans de nombreuses régions des Alpes, où il est interdit de le cueillir.",
      "roundListIndices": ["Quelle petite fleur blanche et duveteuse, en forme d'étoile, pousse en haute montagne ?", "Son nom allemand signifie « noble et blanche »."],
      "difficulty": 3,
      "answerGender": "m"
    },
    {
      "id": 1317,
      "roundAnswer": "MANGROVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAN"},
        {"displayOrder": 1, "syllab": "GRO"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Elle protège les côtes de l'érosion et abrite de nombreux jeunes poissons.",
      "roundListIndices": ["Comment appelle-t-on la forêt de palétuviers qui pousse dans l'eau saumâtre des côtes tropicales ?", "Ses arbres se dressent sur des racines aériennes, comme sur des échasses."],
      "difficulty": 3
    },
    {
      "id": 1318,
      "roundAnswer": "TOUNDRA",
      "roundRings": [{"displayOrder": 0, "syllab": "TOUN"}, {"displayOrder": 1, "syllab": "DRA"}],
      "roundTips": "Ce sol gelé en permanence s'appelle le pergélisol ; en dégelant, il libère des gaz à effet de serre.",
      "roundListIndices": ["Comment appelle-t-on la végétation rase des régions arctiques, faite de mousses, d'herbes et d'arbustes nains ?", "Son sol reste gelé en profondeur toute l'année."],
      "difficulty": 3
    },
    {
      "id": 1319,
      "roundAnswer": "ALBATROS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "TROS"}
      ],
      "roundTips": "Le grand albatros, ou albatros hurleur, peut dépasser trois mètres d'envergure.",
      "roundListIndices": ["Quel grand oiseau de mer possède la plus grande envergure de tous les oiseaux actuels ?", "Un poème des « Fleurs du mal » le compare au poète, « prince des nuées »."],
      "difficulty": 3
    },
    {
      "id": 1320,
      "roundAnswer": "BOUQUETIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOU"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "TIN"}
      ],
      "roundTips": "Il a failli disparaître au XIXe siècle : il n'en restait qu'une petite population en Italie, dans le massif du Grand-Paradis.",
      "roundListIndices": ["Quelle chèvre sauvage des Alpes porte de grandes cornes annelées, recourbées vers l'arrière ?", "Il est l'emblème du parc national de la Vanoise."],
      "difficulty": 3
    },
    {
      "id": 1321,
      "roundAnswer": "COUBERTIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COU"},
        {"displayOrder": 1, "syllab": "BER"},
        {"displayOrder": 2, "syllab": "TIN"}
      ],
      "roundTips": "C'est lui qui dessina en 1913 le symbole des cinq anneaux entrelacés.",
      "roundListIndices": ["Quel baron français a fait renaître les Jeux olympiques, dont les premiers de l'ère moderne eurent lieu à Athènes en 1896 ?", "Son cœur repose à Olympie, en Grèce."],
      "difficulty": 3
    },
    {
      "id": 1322,
      "roundAnswer": "ÉPHÉMÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PHÉ"},
        {"displayOrder": 2, "syllab": "MÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Son nom vient du grec « ephêmeros », qui ne dure qu'un jour.",
      "roundListIndices": ["Quel insecte, dont l'adulte ne vit parfois qu'une journée, a donné un adjectif signifiant « de courte durée » ?", "Sa larve, elle, peut vivre plus d'un an dans l'eau."],
      "difficulty": 3
    },
    {
      "id": 1323,
      "roundAnswer": "SUPERNOVA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SU"},
        {"displayOrder": 1, "syllab": "PER"},
        {"displayOrder": 2, "syllab": "NO"},
        {"displayOrder": 3, "syllab": "VA"}
      ],
      "roundTips": "Pendant quelques semaines, une telle explosion peut briller autant qu'une galaxie entière.",
      "roundListIndices": ["Comment appelle-t-on l'explosion spectaculaire d'une étoile massive en fin de vie ?", "Celle de 1054, observée par des astronomes chinois, a laissé la nébuleuse du Crabe."],
      "difficulty": 3
    },
    {
      "id": 1324,
      "roundAnswer": "ÉQUINOXE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "QUI"},
        {"displayOrder": 2, "syllab": "NO"},
        {"displayOrder": 3, "syllab": "XE"}
      ],
      "roundTips": "Son nom vient du latin « aequa nox », qui signifie « nuit égale ».",
      "roundListIndices": ["Comment appelle-t-on le moment de l'année où le jour et la nuit ont presque la même durée partout sur Terre ?", "Il y en a deux par an, vers le 20 mars et vers le 22 septembre."],
      "difficulty": 3
    },
    {
      "id": 1325,
      "roundAnswer": "LATITUDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "TU"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Les pôles sont à 90 degrés de cette coordonnée, l'équateur à 0.",
      "roundListIndices": ["Quelle coordonnée géographique indique, en degrés, la distance d'un lieu à l'équateur, vers le nord ou le sud ?", "Sa compagne, la longitude, indique la position vers l'est ou l'ouest."],
      "difficulty": 3
    },
    {
      "id": 1326,
      "roundAnswer": "PÉNICILLINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "CIL"},
        {"displayOrder": 3, "syllab": "LI"},
        {"displayOrder": 4, "syllab": "NE"}
      ],
      "roundTips": "Fleming partagea le prix Nobel de médecine de 1945 avec Howard Florey et Ernst Chain, qui permirent sa production en grand.",
      "roundListIndices": ["Quel médicament, découvert par Alexander Fleming en 1928, a ouvert l'ère des antibiotiques ?", "Elle est produite par une moisissure qui avait envahi une de ses boîtes de culture."],
      "difficulty": 3
    },
    {
      "id": 1327,
      "roundAnswer": "NÉOLITHIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "THI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Les menhirs et les dolmens de Bretagne, comme les alignements de Carnac, datent de cette époque.",
      "roundListIndices": ["Comment appelle-t-on la période de la Préhistoire pendant laquelle les humains ont inventé l'agriculture et l'élevage ?", "Son nom signifie « âge de la pierre nouvelle », car on y polissait la pierre."],
      "difficulty": 3
    },
    {
      "id": 1328,
      "roundAnswer": "LAÏCITÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "Ï"},
        {"displayOrder": 2, "syllab": "CI"},
        {"displayOrder": 3, "syllab": "TÉ"}
      ],
      "roundTips": "Le mot vient du grec « laos », le peuple.",
      "roundListIndices": ["Quel principe de la République française garantit la neutralité de l'État envers toutes les religions ?", "La loi de 1905 sur la séparation des Églises et de l'État en est un pilier."],
      "difficulty": 3
    },
    {
      "id": 1329,
      "roundAnswer": "SUFFRAGETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SUF"},
        {"displayOrder": 1, "syllab": "FRA"},
        {"displayOrder": 2, "syllab": "GET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "En France, les femmes ont voté pour la première fois en 1945.",
      "roundListIndices": ["Comment appelait-on les militantes britanniques qui réclamaient le droit de vote des femmes au début du XXe siècle ?", "Emmeline Pankhurst fut leur grande figure."],
      "difficulty": 3
    },
    {
      "id": 1330,
      "roundAnswer": "APARTHEID",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PAR"},
        {"displayOrder": 2, "syllab": "THEID"}
      ],
      "roundTips": "Le mot signifie « séparation » en afrikaans.",
      "roundListIndices": ["Comment s'appelait le régime de ségrégation raciale de l'Afrique du Sud, aboli au début des années 1990 ?", "Nelson Mandela passa vingt-sept ans en prison pour l'avoir combattu."],
      "difficulty": 3
    },
    {
      "id": 1331,
      "roundAnswer": "ALGORITHME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "RITH"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Le mot vient du nom du mathématicien persan al-Khwârizmî, qui vécut au IXe siècle.",
      "roundListIndices": ["Comment appelle-t-on une suite finie d'instructions permettant de résoudre un problème ?", "Une recette de cuisine en est un exemple simple."],
      "difficulty": 3
    },
    {
      "id": 1332,
      "roundAnswer": "NEURONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NEU"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Ces cellules communiquent entre elles par des jonctions appelées synapses.",
      "roundListIndices": ["Comment appelle-t-on la cellule du système nerveux qui transmet l'influx nerveux ?", "Le cerveau humain en compte environ 86 milliards."],
      "difficulty": 3
    },
    {
      "id": 1333,
      "roundAnswer": "RÉTINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RÉ"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "L'image s'y forme à l'envers ; c'est le cerveau qui la remet à l'endroit.",
      "roundListIndices": ["Comment appelle-t-on la fine membrane du fond de l'œil qui capte la lumière ?", "Elle contient des cellules appelées cônes et bâtonnets."],
      "difficulty": 3
    },
    {
      "id": 1334,
      "roundAnswer": "ADRÉNALINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "DRÉ"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "LI"},
        {"displayOrder": 4, "syllab": "NE"}
      ],
      "roundTips": "Elle prépare le corps à combattre ou à fuir en accélérant le rythme cardiaque et la respiration.",
      "roundListIndices": ["Quelle hormone, sécrétée par les glandes surrénales, accélère le cœur face au danger ?", "Les amateurs de sensations fortes disent en rechercher la « montée »."],
      "difficulty": 3
    },
    {
      "id": 1335,
      "roundAnswer": "MÉSOPOTAMIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "TA"},
        {"displayOrder": 4, "syllab": "MIE"}
      ],
      "roundTips": "Elle correspond pour l'essentiel à l'Irak actuel.",
      "roundListIndices": ["Quelle région antique, entre le Tigre et l'Euphrate, vit naître les premières villes et l'écriture ?", "Son nom grec signifie « entre les fleuves »."],
      "difficulty": 3
    },
    {
      "id": 1336,
      "roundAnswer": "PÉTRA",
      "roundRings": [{"displayOrder": 0, "syllab": "PÉ"}, {"displayOrder": 1, "syllab": "TRA"}],
      "roundTips": "Son monument le plus célèbre, appelé le Trésor, est en réalité un tombeau.",
      "roundListIndices": ["Quelle cité antique de Jordanie, taillée dans le grès rose, fut la capitale des Nabatéens ?", "On y accède par un étroit défilé, le Siq."],
      "difficulty": 3
    },
    {
      "id": 1337,
      "roundAnswer": "ANGKOR",
      "roundRings": [{"displayOrder": 0, "syllab": "ANG"}, {"displayOrder": 1, "syllab": "KOR"}],
      "roundTips": "Ce grand temple, Angkor Vat, est le plus vaste monument religieux du monde.",
      "roundListIndices": ["Quel site du Cambodge abrite les ruines de l'ancienne capitale de l'Empire khmer ?", "Son grand temple figure sur le drapeau du pays."],
      "difficulty": 3
    },
    {
      "id": 1338,
      "roundAnswer": "FRESQUE",
      "roundRings": [{"displayOrder": 0, "syllab": "FRES"}, {"displayOrder": 1, "syllab": "QUE"}],
      "roundTips": "Michel-Ange en a couvert le plafond de la chapelle Sixtine entre 1508 et 1512.",
      "roundListIndices": ["Comment appelle-t-on une peinture murale réalisée sur un enduit encore frais ?", "Celles de la chapelle Sixtine, au Vatican, sont parmi les plus célèbres."],
      "difficulty": 3
    },
    {
      "id": 1339,
      "roundAnswer": "MÉCÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "CÈ"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "L'ami d'Auguste qui a laissé ce nom protégea notamment les poètes Virgile et Horace.",
      "roundListIndices": ["Comment appelle-t-on une personne qui soutient financièrement les artistes, d'après le nom d'un ami de l'empereur Auguste ?", "Les Médicis de Florence furent parmi les plus célèbres."],
      "difficulty": 3
    },
    {
      "id": 1340,
      "roundAnswer": "TAPISSERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TA"},
        {"displayOrder": 1, "syllab": "PIS"},
        {"displayOrder": 2, "syllab": "SE"},
        {"displayOrder": 3, "syllab": "RIE"}
      ],
      "roundTips": "Malgré son nom, c'est en réalité une broderie de laines sur une toile de lin.",
      "roundListIndices": ["Quelle célèbre œuvre brodée, longue de près de soixante-dix mètres, raconte à Bayeux la conquête de l'Angleterre ?", "Elle relate la bataille d'Hastings, en 1066."],
      "difficulty": 3
    },
    {
      "id": 1341,
      "roundAnswer": "REQUIEM",
      "roundRings": [{"displayOrder": 0, "syllab": "RE"}, {"displayOrder": 1, "syllab": "QUIEM"}],
      "roundTips": "Celui de Mozart fut achevé après sa mort par son élève Franz Xaver Süssmayr.",
      "roundListIndices": ["Comment appelle-t-on la messe des morts mise en musique, comme celle que Mozart laissa inachevée ?", "Le mot latin signifie « repos »."],
      "difficulty": 3
    },
    {
      "id": 1342,
      "roundAnswer": "MÉLIÈS",
      "roundRings": [{"displayOrder": 0, "syllab": "MÉ"}, {"displayOrder": 1, "syllab": "LIÈS"}],
      "roundTips": "Il a tourné plus de cinq cents films, dont beaucoup ont été perdus.",
      "roundListIndices": ["Quel cinéaste et illusionniste français a réalisé « Le Voyage dans la Lune » en 1902 ?", "Il fut l'un des inventeurs des trucages au cinéma."],
      "difficulty": 3
    },
    {
      "id": 1343,
      "roundAnswer": "CIRCONFLEXE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CIR"},
        {"displayOrder": 1, "syllab": "CON"},
        {"displayOrder": 2, "syllab": "FLE"},
        {"displayOrder": 3, "syllab": "XE"}
      ],
      "roundTips": "On retrouve le s disparu dans des mots de la même famille, comme « forestier » ou « hospitalier ».",
      "roundListIndices": ["Quel accent en forme de petit toit remplace souvent un s disparu, comme dans « forêt » ?", "« Hôpital » et « château » le portent aussi."],
      "difficulty": 3
    },
    {
      "id": 1344,
      "roundAnswer": "AROBASE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "BA"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "On le trouve dès la fin du Moyen Âge ; en Espagne, il servit longtemps à noter une unité de poids, l'arroba.",
      "roundListIndices": ["Comment appelle-t-on le signe @ des adresses électroniques ?", "En anglais, on le lit « at », qui signifie « chez »."],
      "difficulty": 3
    },
    {
      "id": 1345,
      "roundAnswer": "ÉTYMOLOGIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TY"},
        {"displayOrder": 2, "syllab": "MO"},
        {"displayOrder": 3, "syllab": "LO"},
        {"displayOrder": 4, "syllab": "GIE"}
      ],
      "roundTips": "Le mot vient du grec « etumos », vrai : elle cherche le sens premier des mots.",
      "roundListIndices": ["Comment appelle-t-on l'étude de l'origine et de l'histoire des mots ?", "Elle nous apprend, par exemple, que « salaire » vient du latin « sal », le sel."],
      "difficulty": 3
    },
    {
      "id": 1346,
      "roundAnswer": "HALTÉROPHILIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HAL"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "RO"},
        {"displayOrder": 3, "syllab": "PHI"},
        {"displayOrder": 4, "syllab": "LIE"}
      ],
      "roundTips": "À l'épaulé-jeté, la barre est d'abord amenée aux épaules, puis projetée au-dessus de la tête.",
      "roundListIndices": ["Quel sport olympique consiste à soulever une barre chargée de disques, à l'arraché et à l'épaulé-jeté ?", "Son nom vient des « haltères », les poids que tenaient en main les sauteurs de la Grèce antique."],
      "difficulty": 3
    },
    {
      "id": 1347,
      "roundAnswer": "POLLINISATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POL"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "SA"},
        {"displayOrder": 4, "syllab": "TION"}
      ],
      "roundTips": "Les trois quarts environ des principales cultures alimentaires mondiales profitent, au moins en partie, du travail des animaux pollinisateurs.",
      "roundListIndices": ["Comment appelle-t-on le transport du pollen d'une fleur à une autre, qui permet la formation des fruits ?", "Les abeilles, le vent et même certaines chauves-souris s'en chargent."],
      "difficulty": 3
    },
    {
      "id": 1348,
      "roundAnswer": "MIMÉTISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "MÉ"},
        {"displayOrder": 2, "syllab": "TIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Le phasme, qui ressemble à une brindille, en pratique une autre forme en imitant son milieu.",
      "roundListIndices": ["Comment appelle-t-on le phénomène par lequel un animal inoffensif imite l'apparence d'une espèce dangereuse pour tromper ses prédateurs ?", "Certaines mouches arborent ainsi les rayures jaunes et noires des guêpes."],
      "difficulty": 3
    },
    {
      "id": 1349,
      "roundAnswer": "VICHY",
      "roundRings": [{"displayOrder": 0, "syllab": "VI"}, {"displayOrder": 1, "syllab": "CHY"}],
      "roundTips": "Elle fut choisie notamment pour ses nombreux hôtels, capables d'accueillir les ministères.",
      "roundListIndices": ["Dans quelle ville d'Auvergne siégea le gouvernement du maréchal Pétain de 1940 à 1944 ?", "C'est une station thermale célèbre pour ses eaux et ses pastilles."],
      "difficulty": 3
    },
    {
      "id": 1350,
      "roundAnswer": "TOMBOUCTOU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TOM"},
        {"displayOrder": 1, "syllab": "BOUC"},
        {"displayOrder": 2, "syllab": "TOU"}
      ],
      "roundTips": "Ses mosquées de terre crue et ses manuscrits anciens en font un trésor du patrimoine mondial.",
      "roundListIndices": ["Quelle ville du Mali, aux portes du Sahara, fut un grand centre de savoir et de commerce au Moyen Âge ?", "En 1828, le Français René Caillié fut le premier Européen à en revenir vivant."],
      "difficulty": 3
    },
    {
      "id": 1351,
      "roundAnswer": "ZIGGOURAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ZIG"},
        {"displayOrder": 1, "syllab": "GOU"},
        {"displayOrder": 2, "syllab": "RAT"}
      ],
      "roundTips": "Celle d'Ur, bâtie en briques il y a plus de quatre mille ans, a été en partie restaurée au XXe siècle.",
      "roundListIndices": ["Comment appelle-t-on la haute tour à étages des temples de Sumer et de Babylone ?", "La tour de Babel de la Bible en garderait le souvenir."],
      "difficulty": 4
    },
    {
      "id": 1352,
      "roundAnswer": "HAMMURABI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HAM"},
        {"displayOrder": 1, "syllab": "MU"},
        {"displayOrder": 2, "syllab": "RA"},
        {"displayOrder": 3, "syllab": "BI"}
      ],
      "roundTips": "Son code applique souvent la loi du talion : « œil pour œil, dent pour dent ».",
      "roundListIndices": ["Quel roi de Babylone fit graver un célèbre recueil de lois sur une stèle de basalte ?", "Cette stèle, découverte à Suse en 1901, est aujourd'hui exposée à Paris."],
      "difficulty": 4
    },
    {
      "id": 1353,
      "roundAnswer": "CUNÉIFORME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CU"},
        {"displayOrder": 1, "syllab": "NÉ"},
        {"displayOrder": 2, "syllab": "I"},
        {"displayOrder": 3, "syllab": "FOR"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Apparue il y a plus de cinq mille ans, c'est l'une des plus anciennes écritures connues.",
      "roundListIndices": ["Comment qualifie-t-on l'écriture en forme de clous ou de coins que les Sumériens traçaient sur des tablettes d'argile ?", "Son nom vient du latin « cuneus », le coin."],
      "difficulty": 4
    },
    {
      "id": 1354,
      "roundAnswer": "THERMOPYLES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "THER"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "PY"},
        {"displayOrder": 3, "syllab": "LES"}
      ],
      "roundTips": "Les Grecs furent pris à revers après qu'un habitant de la région, Éphialtès, eut montré aux Perses un sentier de montagne.",
      "roundListIndices": ["Dans quel défilé grec le roi Léonidas et ses Spartiates tentèrent-ils d'arrêter l'armée perse en 480 av. J.-C. ?", "Son nom signifie « portes chaudes », à cause de sources chaudes voisines."],
      "difficulty": 4
    },
    {
      "id": 1355,
      "roundAnswer": "PÉRICLÈS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "CLÈS"}
      ],
      "roundTips": "Il mourut en 429 av. J.-C., emporté par l'épidémie qui frappa Athènes au début de la guerre du Péloponnèse.",
      "roundListIndices": ["Quel homme d'État athénien du Ve siècle av. J.-C. fit bâtir le Parthénon ?", "Son époque, l'apogée d'Athènes, est souvent appelée « le siècle » qui porte son nom."],
      "difficulty": 4
    },
    {
      "id": 1356,
      "roundAnswer": "JUSTINIEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JUS"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "NIEN"}
      ],
      "roundTips": "Il fit aussi rassembler le droit romain dans un vaste recueil qui inspira les juristes européens pendant des siècles.",
      "roundListIndices": ["Quel empereur byzantin du VIe siècle fit bâtir la basilique Sainte-Sophie de Constantinople ?", "Son épouse, l'impératrice Théodora, avait été actrice."],
      "difficulty": 4
    },
    {
      "id": 1357,
      "roundAnswer": "BOUVINES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOU"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "NES"}
      ],
      "roundTips": "Cette victoire, remportée un dimanche de juillet, est souvent vue comme un moment fondateur du sentiment national.",
      "roundListIndices": ["Près de quel village des Flandres Philippe Auguste remporta-t-il en 1214 une victoire décisive sur l'empereur Otton IV ?", "Ce village se trouve aujourd'hui dans le département du Nord, près de Lille."],
      "difficulty": 4
    },
    {
      "id": 1358,
      "roundAnswer": "AZINCOURT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "ZIN"},
        {"displayOrder": 2, "syllab": "COURT"}
      ],
      "roundTips": "Shakespeare a fait de cette bataille le sommet de sa pièce « Henri V ».",
      "roundListIndices": ["Quelle bataille de 1415, pendant la guerre de Cent Ans, vit la chevalerie française écrasée par les archers anglais ?", "Le roi d'Angleterre Henri V y commandait en personne."],
      "difficulty": 4
    },
    {
      "id": 1359,
      "roundAnswer": "HUGUENOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HU"},
        {"displayOrder": 1, "syllab": "GUE"},
        {"displayOrder": 2, "syllab": "NOT"}
      ],
      "roundTips": "Après la révocation de l'édit de Nantes, en 1685, beaucoup s'exilèrent en Suisse, en Prusse, en Angleterre ou aux Pays-Bas.",
      "roundListIndices": ["Quel surnom donnait-on aux protestants français aux XVIe et XVIIe siècles ?", "Des milliers d'entre eux furent tués lors du massacre de la Saint-Barthélemy, en 1572."],
      "difficulty": 4
    },
    {
      "id": 1360,
      "roundAnswer": "RAVAILLAC",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "VAIL"},
        {"displayOrder": 2, "syllab": "LAC"}
      ],
      "roundTips": "Le carrosse du roi avait été immobilisé par un embarras de charrettes, ce qui permit à l'assassin de frapper.",
      "roundListIndices": ["Qui assassina le roi Henri IV, rue de la Ferronnerie à Paris, en 1610 ?", "C'était un catholique exalté, originaire d'Angoulême."],
      "difficulty": 4
    },
    {
      "id": 1361,
      "roundAnswer": "COLBERT",
      "roundRings": [{"displayOrder": 0, "syllab": "COL"}, {"displayOrder": 1, "syllab": "BERT"}],
      "roundTips": "Sa politique économique, qui protège et encourage l'industrie nationale, a reçu le nom de colbertisme.",
      "roundListIndices": ["Quel ministre de Louis XIV, contrôleur général des finances, développa les manufactures royales et la marine de guerre ?", "Il contribua à la chute du surintendant Fouquet, en 1661."],
      "difficulty": 4
    },
    {
      "id": 1362,
      "roundAnswer": "MONTESQUIEU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MON"},
        {"displayOrder": 1, "syllab": "TES"},
        {"displayOrder": 2, "syllab": "QUIEU"}
      ],
      "roundTips": "Baron de La Brède, près de Bordeaux, il siégea comme magistrat au parlement de Bordeaux.",
      "roundListIndices": ["Quel philosophe des Lumières a défendu la séparation des pouvoirs dans « De l'esprit des lois » ?", "Il a aussi écrit les « Lettres persanes », en 1721."],
      "difficulty": 4
    },
    {
      "id": 1363,
      "roundAnswer": "TALLEYRAND",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAL"},
        {"displayOrder": 1, "syllab": "LEY"},
        {"displayOrder": 2, "syllab": "RAND"}
      ],
      "roundTips": "On le surnommait « le Diable boiteux », car il avait un pied bot.",
      "roundListIndices": ["Quel diplomate, ancien évêque d'Autun, servit la Révolution, Napoléon, puis la Restauration ?", "Il représenta la France au congrès de Vienne, en 1814 et 1815."],
      "difficulty": 4
    },
    {
      "id": 1364,
      "roundAnswer": "COMMUNARD",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COM"},
        {"displayOrder": 1, "syllab": "MU"},
        {"displayOrder": 2, "syllab": "NARD"}
      ],
      "roundTips": "Le mur des Fédérés, au cimetière du Père-Lachaise, rappelle l'exécution de nombreux insurgés.",
      "roundListIndices": ["Comment appelait-on les insurgés qui gouvernèrent Paris de mars à mai 1871 ?", "Leur révolte s'acheva par la « Semaine sanglante »."],
      "difficulty": 4
    },
    {
      "id": 1365,
      "roundAnswer": "CLEMENCEAU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLE"},
        {"displayOrder": 1, "syllab": "MEN"},
        {"displayOrder": 2, "syllab": "CEAU"}
      ],
      "roundTips": "Journaliste à « L'Aurore », c'est lui qui trouva le titre « J'accuse... ! » de l'article de Zola, en 1898.",
      "roundListIndices": ["Quel président du Conseil, surnommé « le Tigre », dirigea la France à la fin de la Première Guerre mondiale ?", "On le surnommait aussi « le Père la Victoire »."],
      "difficulty": 4
    },
    {
      "id": 1366,
      "roundAnswer": "KEPLER",
      "roundRings": [{"displayOrder": 0, "syllab": "KE"}, {"displayOrder": 1, "syllab": "PLER"}],
      "roundTips": "Un télescope spatial lancé en 2009 pour chercher des planètes hors du système solaire porte son nom.",
      "roundListIndices": ["Quel astronome allemand découvrit que les planètes décrivent des ellipses autour du Soleil ?", "Il fut l'assistant de Tycho Brahe à Prague."],
      "difficulty": 4
    },
    {
      "id": 1367,
      "roundAnswer": "FOUCAULT",
      "roundRings": [{"displayOrder": 0, "syllab": "FOU"}, {"displayOrder": 1, "syllab": "CAULT"}],
      "roundTips": "Le plan d'oscillation du pendule semble tourner lentement : c'est en réalité la Terre qui tourne sous lui.",
      "roundListIndices": ["Quel physicien démontra en 1851 la rotation de la Terre grâce à un grand pendule, présenté au Panthéon de Paris ?", "Il mesura aussi la vitesse de la lumière à l'aide d'un miroir tournant."],
      "difficulty": 4
    },
    {
      "id": 1368,
      "roundAnswer": "BECQUEREL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BEC"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "REL"}
      ],
      "roundTips": "Une unité de mesure de la radioactivité porte son nom.",
      "roundListIndices": ["Quel physicien français découvrit la radioactivité en 1896, grâce à des sels d'uranium ?", "Il partagea le prix Nobel de physique de 1903 avec un couple de savants."],
      "difficulty": 4
    },
    {
      "id": 1369,
      "roundAnswer": "ISOTOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "TO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "La datation au carbone 14 permet de remonter jusqu'à environ cinquante mille ans.",
      "roundListIndices": ["Comment appelle-t-on les atomes d'un même élément chimique qui n'ont pas le même nombre de neutrons ?", "Le carbone 14 en est un, utilisé pour dater les restes organiques."],
      "difficulty": 4
    },
    {
      "id": 1370,
      "roundAnswer": "ENTROPIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "TRO"},
        {"displayOrder": 2, "syllab": "PIE"}
      ],
      "roundTips": "Son augmentation est au cœur du deuxième principe de la thermodynamique.",
      "roundListIndices": ["Quelle grandeur physique mesure le désordre d'un système et ne peut qu'augmenter dans un système isolé ?", "Le physicien allemand Rudolf Clausius lui donna son nom en 1865."],
      "difficulty": 4
    },
    {
      "id": 1371,
      "roundAnswer": "CATALYSEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "LY"},
        {"displayOrder": 3, "syllab": "SEUR"}
      ],
      "roundTips": "Dans les êtres vivants, ce rôle est tenu par des protéines appelées enzymes.",
      "roundListIndices": ["Comment appelle-t-on une substance qui accélère une réaction chimique sans être consommée par elle ?", "Dans les pots d'échappement, des métaux comme le platine jouent ce rôle."],
      "difficulty": 4
    },
    {
      "id": 1372,
      "roundAnswer": "MITOCHONDRIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "CHON"},
        {"displayOrder": 3, "syllab": "DRIE"}
      ],
      "roundTips": "Ces éléments descendraient de bactéries installées dans des cellules il y a plus d'un milliard d'années.",
      "roundListIndices": ["Quel élément de la cellule, surnommé sa « centrale énergétique », produit l'énergie à partir des nutriments ?", "Elle possède son propre ADN, transmis uniquement par la mère."],
      "difficulty": 4
    },
    {
      "id": 1373,
      "roundAnswer": "TUNGSTÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TUNGS"},
        {"displayOrder": 1, "syllab": "TÈ"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Il ne fond qu'au-delà de 3 400 °C.",
      "roundListIndices": ["Quel métal, au point de fusion le plus élevé de tous, formait le filament des ampoules à incandescence ?", "Son symbole chimique est W, d'après son autre nom, le wolfram."],
      "difficulty": 4
    },
    {
      "id": 1374,
      "roundAnswer": "MONTEVIDEO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MON"},
        {"displayOrder": 1, "syllab": "TE"},
        {"displayOrder": 2, "syllab": "VI"},
        {"displayOrder": 3, "syllab": "DEO"}
      ],
      "roundTips": "C'est là que se joua la finale de la toute première Coupe du monde de football, en 1930, remportée par l'Uruguay.",
      "roundListIndices": ["Quelle est la capitale de l'Uruguay ?", "Elle se trouve sur le Río de la Plata, face à Buenos Aires."],
      "difficulty": 4
    },
    {
      "id": 1375,
      "roundAnswer": "TASMANIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAS"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "NIE"}
      ],
      "roundTips": "Son nom rend hommage au navigateur néerlandais Abel Tasman, qui l'atteignit en 1642.",
      "roundListIndices": ["Quelle grande île au sud de l'Australie a donné son nom à un petit marsupial carnivore surnommé « diable » ?", "Elle est séparée du continent australien par le détroit de Bass."],
      "difficulty": 4
    },
    {
      "id": 1376,
      "roundAnswer": "PATAGONIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "GO"},
        {"displayOrder": 3, "syllab": "NIE"}
      ],
      "roundTips": "Les compagnons de Magellan auraient appelé « Patagons » les habitants qu'ils y rencontrèrent, et qu'ils décrivirent comme des géants.",
      "roundListIndices": ["Quelle vaste région du sud de l'Amérique, partagée entre l'Argentine et le Chili, est réputée pour ses steppes ventées et ses glaciers ?", "Le glacier Perito Moreno en est l'une des merveilles."],
      "difficulty": 4
    },
    {
      "id": 1377,
      "roundAnswer": "ANATOLIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "TO"},
        {"displayOrder": 3, "syllab": "LIE"}
      ],
      "roundTips": "Son nom vient du grec « anatolê », le levant, car elle se trouve à l'est de la Grèce.",
      "roundListIndices": ["Comment appelle-t-on la grande péninsule qui forme la partie asiatique de la Turquie ?", "On l'appelait aussi l'Asie Mineure."],
      "difficulty": 4
    },
    {
      "id": 1378,
      "roundAnswer": "ZAMBÈZE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ZAM"},
        {"displayOrder": 1, "syllab": "BÈ"},
        {"displayOrder": 2, "syllab": "ZE"}
      ],
      "roundTips": "Les habitants appellent ces chutes « Mosi-oa-Tunya », « la fumée qui gronde ».",
      "roundListIndices": ["Quel fleuve d'Afrique australe forme les chutes Victoria ?", "Il se jette dans l'océan Indien, au Mozambique."],
      "difficulty": 4
    },
    {
      "id": 1379,
      "roundAnswer": "CARAVAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "VA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Sa manière a fait école dans toute l'Europe : on parle de caravagisme.",
      "roundListIndices": ["Quel peintre italien du début du XVIIe siècle est célèbre pour ses violents contrastes d'ombre et de lumière ?", "Il a peint « La Vocation de saint Matthieu » pour une église de Rome."],
      "difficulty": 4
    },
    {
      "id": 1380,
      "roundAnswer": "CONTREPOINT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "TRE"},
        {"displayOrder": 2, "syllab": "POINT"}
      ],
      "roundTips": "La fugue en est l'une des formes les plus savantes.",
      "roundListIndices": ["Quelle technique de composition, dont Jean-Sébastien Bach fut un maître, enseigne à superposer des lignes mélodiques indépendantes selon des règles strictes ?", "Son nom vient du latin « punctus contra punctum », une note face à une autre."],
      "difficulty": 4
    },
    {
      "id": 1381,
      "roundAnswer": "PIZZICATO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PIZ"},
        {"displayOrder": 1, "syllab": "ZI"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "TO"}
      ],
      "roundTips": "Pour reprendre l'archet, la partition indique « arco ».",
      "roundListIndices": ["Quel terme italien demande aux violonistes de pincer les cordes avec les doigts au lieu d'utiliser l'archet ?", "Il vient d'un verbe italien qui signifie « pincer »."],
      "difficulty": 4
    },
    {
      "id": 1382,
      "roundAnswer": "TYMPAN",
      "roundRings": [{"displayOrder": 0, "syllab": "TYM"}, {"displayOrder": 1, "syllab": "PAN"}],
      "roundTips": "Celui de la basilique de Vézelay représente le Christ envoyant ses apôtres annoncer l'Évangile au monde.",
      "roundListIndices": ["Comment appelle-t-on l'espace sculpté, souvent en demi-cercle, situé au-dessus de la porte d'une église romane ou gothique ?", "Le même mot désigne une fine membrane de l'oreille."],
      "difficulty": 4
    },
    {
      "id": 1383,
      "roundAnswer": "STENDHAL",
      "roundRings": [{"displayOrder": 0, "syllab": "STEN"}, {"displayOrder": 1, "syllab": "DHAL"}],
      "roundTips": "On parle de « syndrome de Stendhal » pour le malaise ressenti devant trop de chefs-d'œuvre, qu'il avait décrit après une visite à Florence.",
      "roundListIndices": ["Sous quel pseudonyme Henri Beyle a-t-il publié « Le Rouge et le Noir » ?", "Il a aussi écrit « La Chartreuse de Parme »."],
      "difficulty": 4
    },
    {
      "id": 1384,
      "roundAnswer": "APOLLINAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "POL"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "NAI"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Blessé à la tête pendant la Première Guerre mondiale, il mourut de la grippe espagnole en 1918.",
      "roundListIndices": ["Quel poète a écrit « Le Pont Mirabeau » et le recueil « Alcools » ?", "Il fut le premier à employer le mot « surréaliste », en 1917."],
      "difficulty": 4
    },
    {
      "id": 1385,
      "roundAnswer": "PRÉVERT",
      "roundRings": [{"displayOrder": 0, "syllab": "PRÉ"}, {"displayOrder": 1, "syllab": "VERT"}],
      "roundTips": "Il aimait les énumérations : son poème « Inventaire » aligne des choses aussi diverses qu'une pierre, deux maisons et un raton laveur.",
      "roundListIndices": ["Quel poète, auteur du recueil « Paroles », a aussi écrit les dialogues du film « Les Enfants du paradis » ?", "Son poème « Les Feuilles mortes » est devenu une chanson célèbre, sur une musique de Joseph Kosma."],
      "difficulty": 4
    },
    {
      "id": 1386,
      "roundAnswer": "ANTIGONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "GO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Elle est devenue le symbole de la conscience qui résiste au pouvoir.",
      "roundListIndices": ["Quelle héroïne de Sophocle, fille d'Œdipe, enterre son frère malgré l'interdiction du roi Créon ?", "Jean Anouilh en a tiré une pièce jouée à Paris en 1944."],
      "difficulty": 4
    },
    {
      "id": 1387,
      "roundAnswer": "HÉPHAÏSTOS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "PHAÏS"},
        {"displayOrder": 2, "syllab": "TOS"}
      ],
      "roundTips": "Selon les récits, il forgea notamment les armes d'Achille et le trône d'or d'Héra.",
      "roundListIndices": ["Quel dieu grec boiteux, forgeron de l'Olympe, était l'époux d'Aphrodite ?", "Les Romains l'identifiaient à Vulcain."],
      "difficulty": 4
    },
    {
      "id": 1388,
      "roundAnswer": "OXYMORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "XY"},
        {"displayOrder": 2, "syllab": "MO"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "« Cette obscure clarté qui tombe des étoiles » est un vers du « Cid » de Corneille.",
      "roundListIndices": ["Comment appelle-t-on la figure de style qui unit deux mots de sens opposés, comme « cette obscure clarté » ?", "« Un silence assourdissant » en est un autre exemple."],
      "difficulty": 4
    },
    {
      "id": 1389,
      "roundAnswer": "ÉPONYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "NY"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Le mot vient du grec et signifie « qui donne son nom ».",
      "roundListIndices": ["Comment qualifie-t-on le personnage qui donne son nom au titre d'une œuvre, comme Don Quichotte dans le roman de Cervantès ?", "Athéna est ainsi la déesse qui a donné son nom à Athènes."],
      "difficulty": 4
    },
    {
      "id": 1390,
      "roundAnswer": "PÉRIPHRASE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "PHRA"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Les Précieuses, moquées par Molière, appelaient le miroir « le conseiller des grâces ».",
      "roundListIndices": ["Comment appelle-t-on la figure de style qui remplace un mot par une expression qui le décrit, comme « la Ville Lumière » pour Paris ?", "« Le roi des animaux » pour le lion en est un autre exemple."],
      "difficulty": 4
    },
    {
      "id": 1391,
      "roundAnswer": "LITOTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LI"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Elle s'oppose à l'hyperbole, qui exagère pour frapper les esprits.",
      "roundListIndices": ["Quelle figure de style consiste à dire moins pour faire entendre plus, comme « Va, je ne te hais point » ?", "Dire « Ce n'est pas mauvais » pour « C'est délicieux » en est un exemple."],
      "difficulty": 4
    },
    {
      "id": 1392,
      "roundAnswer": "CHAUVIN",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAU"}, {"displayOrder": 1, "syllab": "VIN"}],
      "roundTips": "Nicolas Chauvin, soldat de l'Empire à l'admiration sans bornes, n'a sans doute jamais existé.",
      "roundListIndices": ["Quel adjectif qualifie un patriotisme excessif, d'après le nom d'un soldat de Napoléon rendu célèbre par le théâtre ?", "On le dit souvent des supporters qui ne voient que les mérites de leur équipe."],
      "difficulty": 4
    },
    {
      "id": 1393,
      "roundAnswer": "SILHOUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SIL"},
        {"displayOrder": 1, "syllab": "HOU"},
        {"displayOrder": 2, "syllab": "ET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Étienne de Silhouette, ministre réputé pour ses économies, laissa son nom à ces portraits réduits à un simple contour.",
      "roundListIndices": ["Quel mot, qui désigne le contour d'une forme, vient du nom d'un contrôleur général des finances de Louis XV ?", "On la voit en ombre chinoise, à contre-jour."],
      "difficulty": 4
    },
    {
      "id": 1394,
      "roundAnswer": "MAILLE",
      "roundRings": [{"displayOrder": 0, "syllab": "MAIL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "« Partir » signifiait alors « partager » : on se disputait une pièce impossible à diviser.",
      "roundListIndices": ["Complétez l'expression qui signifie avoir un différend avec quelqu'un : « avoir ... à partir ».", "C'était une toute petite pièce de monnaie au Moyen Âge."],
      "difficulty": 4
    },
    {
      "id": 1395,
      "roundAnswer": "SELLETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SEL"},
        {"displayOrder": 1, "syllab": "LET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Le mot est un diminutif de « selle », qui désignait autrefois un siège sans dossier.",
      "roundListIndices": ["Sur quoi est-on, selon l'expression, quand on est mis en cause et interrogé avec insistance ?", "C'est un petit siège bas, où l'accusé s'asseyait face à ses juges."],
      "difficulty": 4
    },
    {
      "id": 1396,
      "roundAnswer": "CHAMADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHA"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Une troupe assiégée la battait pour annoncer qu'elle voulait parlementer ou se rendre.",
      "roundListIndices": ["Que bat le cœur, selon l'expression, quand il s'emballe sous l'émotion ?", "C'était à l'origine un signal militaire, donné au tambour ou à la trompette."],
      "difficulty": 4
    },
    {
      "id": 1397,
      "roundAnswer": "BÉNÉDICTIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BÉ"},
        {"displayOrder": 1, "syllab": "NÉ"},
        {"displayOrder": 2, "syllab": "DIC"},
        {"displayOrder": 3, "syllab": "TIN"}
      ],
      "roundTips": "Les moines érudits de la congrégation de Saint-Maur se rendirent célèbres aux XVIIe et XVIIIe siècles par leurs éditions de textes anciens.",
      "roundListIndices": ["De quel moine parle-t-on dans l'expression « un travail de ... », qui désigne une tâche longue, minutieuse et patiente ?", "Ces moines suivent la règle de saint Benoît."],
      "difficulty": 4
    },
    {
      "id": 1398,
      "roundAnswer": "PATACHON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "CHON"}
      ],
      "roundTips": "La patache était une diligence lente et inconfortable ; ses cochers passaient pour mener une existence déréglée, d'auberge en auberge.",
      "roundListIndices": ["Quelle vie mène-t-on, selon l'expression, quand on vit dans la fête et le désordre ?", "Le mot désignait le cocher d'une voiture de transport bon marché, toujours sur les routes."],
      "difficulty": 4
    },
    {
      "id": 1399,
      "roundAnswer": "SCYLLA",
      "roundRings": [{"displayOrder": 0, "syllab": "SCYL"}, {"displayOrder": 1, "syllab": "LA"}],
      "roundTips": "En face de ce monstre se trouvait Charybde, un tourbillon qui engloutissait les navires ; on situe souvent ce passage dans le détroit de Messine.",
      "roundListIndices": ["Complétez l'expression qui signifie échapper à un danger pour tomber dans un pire : « tomber de Charybde en ... ».", "Dans l'« Odyssée », c'est un monstre à six têtes qui guette les marins dans un détroit."],
      "difficulty": 4
    },
    {
      "id": 1400,
      "roundAnswer": "CAPOEIRA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "EI"},
        {"displayOrder": 3, "syllab": "RA"}
      ],
      "roundTips": "Son cercle de jeu, la roda, est inscrit au patrimoine culturel immatériel de l'UNESCO depuis 2014.",
      "roundListIndices": ["Quel art martial brésilien, mêlant lutte, danse et acrobaties, se pratique au son d'un arc musical, le berimbau ?", "Il serait né parmi les esclaves africains déportés au Brésil."],
      "difficulty": 4
    },
    {
      "id": 1401,
      "roundAnswer": "PENTATHLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PEN"},
        {"displayOrder": 1, "syllab": "TATH"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Il devait évoquer les épreuves d'un officier de liaison franchissant les lignes ennemies : à cheval, à l'épée, au pistolet, à la nage et à pied.",
      "roundListIndices": ["Quel sport olympique dit « moderne » réunit traditionnellement escrime, natation, équitation, course et tir ?", "Le rénovateur des Jeux olympiques le fit entrer aux Jeux de Stockholm, en 1912."],
      "difficulty": 4
    },
    {
      "id": 1402,
      "roundAnswer": "OLYMPIADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "LYM"},
        {"displayOrder": 2, "syllab": "PIA"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "On emploie souvent ce mot, à tort, pour désigner les Jeux eux-mêmes.",
      "roundListIndices": ["Comment appelait-on, dans la Grèce antique, la période de quatre ans qui séparait deux célébrations des grands Jeux en l'honneur de Zeus ?", "Les Grecs s'en servaient pour compter les années."],
      "difficulty": 4
    },
    {
      "id": 1403,
      "roundAnswer": "OSTRACISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OS"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "CIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Ce tesson s'appelait en grec « ostrakon » ; le banni devait quitter la cité pendant dix ans.",
      "roundListIndices": ["Quel mot désigne l'exclusion d'une personne par un groupe, d'après une procédure de bannissement de l'Athènes antique ?", "Les citoyens y inscrivaient le nom du banni sur un tesson de poterie."],
      "difficulty": 4
    },
    {
      "id": 1404,
      "roundAnswer": "SÉRENDIPITÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SÉ"},
        {"displayOrder": 1, "syllab": "REN"},
        {"displayOrder": 2, "syllab": "DI"},
        {"displayOrder": 3, "syllab": "PI"},
        {"displayOrder": 4, "syllab": "TÉ"}
      ],
      "roundTips": "Le mot anglais « serendipity » a été forgé en 1754 par l'écrivain Horace Walpole, d'après un conte sur les princes de Serendip, l'ancien nom du Sri Lanka.",
      "roundListIndices": ["Comment appelle-t-on le fait de faire une découverte heureuse par hasard, en cherchant tout autre chose ?", "L'invention du four à micro-ondes, après qu'une barre chocolatée eut fondu dans la poche d'un ingénieur, en est un exemple."],
      "difficulty": 4
    },
    {
      "id": 1405,
      "roundAnswer": "SCHISME",
      "roundRings": [{"displayOrder": 0, "syllab": "SCHIS"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Depuis, on distingue l'Église catholique romaine et les Églises orthodoxes.",
      "roundListIndices": ["Comment appelle-t-on la rupture de 1054 entre l'Église d'Orient et l'Église de Rome ?", "Le mot vient du grec et signifie « séparation »."],
      "difficulty": 4
    },
    {
      "id": 1406,
      "roundAnswer": "CONCORDAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "COR"},
        {"displayOrder": 2, "syllab": "DAT"}
      ],
      "roundTips": "Ailleurs en France, il a pris fin avec la loi de séparation des Églises et de l'État, en 1905.",
      "roundListIndices": ["Comment appelle-t-on l'accord signé en 1801 entre Bonaparte et le pape Pie VII ?", "Il s'applique toujours en Alsace et en Moselle."],
      "difficulty": 4
    },
    {
      "id": 1407,
      "roundAnswer": "PERESTROÏKA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PE"},
        {"displayOrder": 1, "syllab": "RES"},
        {"displayOrder": 2, "syllab": "TROÏ"},
        {"displayOrder": 3, "syllab": "KA"}
      ],
      "roundTips": "Le mot russe signifie « reconstruction » ou « restructuration ».",
      "roundListIndices": ["Comment s'appelait la politique de réformes lancée en URSS par Mikhaïl Gorbatchev dans la seconde moitié des années 1980 ?", "Elle allait de pair avec la « glasnost », la transparence."],
      "difficulty": 4
    },
    {
      "id": 1408,
      "roundAnswer": "LOGARITHME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LO"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "RITH"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Le logarithme décimal de 1 000 vaut 3, car 1 000 égale 10 puissance 3.",
      "roundListIndices": ["Quelle fonction mathématique, inventée par l'Écossais John Napier au début du XVIIe siècle, transforme les multiplications en additions ?", "Les règles à calcul des ingénieurs reposaient sur elle."],
      "difficulty": 4
    },
    {
      "id": 1409,
      "roundAnswer": "CERVELET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CER"},
        {"displayOrder": 1, "syllab": "VE"},
        {"displayOrder": 2, "syllab": "LET"}
      ],
      "roundTips": "Il ne représente qu'environ un dixième du volume de l'encéphale, mais contient plus de la moitié de ses neurones.",
      "roundListIndices": ["Quelle partie de l'encéphale, située à l'arrière et en bas du crâne, coordonne l'équilibre et les mouvements ?", "Il se loge à l'arrière du crâne, juste derrière le tronc cérébral."],
      "difficulty": 4
    },
    {
      "id": 1410,
      "roundAnswer": "SAMARCANDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "MAR"},
        {"displayOrder": 2, "syllab": "CAN"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Fondée il y a plus de deux mille cinq cents ans, elle compte parmi les plus anciennes villes d'Asie centrale.",
      "roundListIndices": ["Quelle cité d'Ouzbékistan, grande étape de la route de la soie, fut la capitale de Tamerlan ?", "Sa place du Registan est bordée de trois grandes médersas."],
      "difficulty": 4
    },
    {
      "id": 1411,
      "roundAnswer": "CAPPADOCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAP"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "DO"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Ses paysages sont nés de l'érosion du tuf, une roche tendre formée de cendres volcaniques.",
      "roundListIndices": ["Quelle région de Turquie est célèbre pour ses « cheminées de fée » et ses églises creusées dans la roche ?", "On la survole souvent en ballon, au lever du soleil."],
      "difficulty": 4
    },
    {
      "id": 1412,
      "roundAnswer": "ZANZIBAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ZAN"},
        {"displayOrder": 1, "syllab": "ZI"},
        {"displayOrder": 2, "syllab": "BAR"}
      ],
      "roundTips": "On y cultive notamment le clou de girofle.",
      "roundListIndices": ["Quelle île de l'océan Indien, rattachée à la Tanzanie, est surnommée « l'île aux épices » ?", "Le chanteur Freddie Mercury y est né."],
      "difficulty": 4
    },
    {
      "id": 1413,
      "roundAnswer": "BORNÉO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOR"},
        {"displayOrder": 1, "syllab": "NÉ"},
        {"displayOrder": 2, "syllab": "O"}
      ],
      "roundTips": "C'est la seule île du monde partagée entre trois États.",
      "roundListIndices": ["Quelle est la troisième plus grande île du monde, partagée entre l'Indonésie, la Malaisie et le Brunei ?", "Ses forêts tropicales abritent des orangs-outans."],
      "difficulty": 4
    },
    {
      "id": 1414,
      "roundAnswer": "ANAMORPHOSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "MOR"},
        {"displayOrder": 3, "syllab": "PHO"},
        {"displayOrder": 4, "syllab": "SE"}
      ],
      "roundTips": "Ce tableau de 1533 est exposé à la National Gallery de Londres.",
      "roundListIndices": ["Comment appelle-t-on une image déformée qui ne se révèle que sous un angle précis ou dans un miroir ?", "Un crâne de ce type se cache au pied du tableau « Les Ambassadeurs » de Holbein."],
      "difficulty": 4
    },
    {
      "id": 1415,
      "roundAnswer": "POINTILLISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POIN"},
        {"displayOrder": 1, "syllab": "TIL"},
        {"displayOrder": 2, "syllab": "LIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "« Un dimanche après-midi à l'île de la Grande Jatte » de Seurat en est le tableau le plus célèbre ; Paul Signac et ses amis parlaient plutôt de divisionnisme.",
      "roundListIndices": ["Quelle technique de peinture, pratiquée par Georges Seurat, juxtapose de petites touches de couleur pure ?", "L'œil du spectateur mélange lui-même les couleurs, à distance."],
      "difficulty": 4
    },
    {
      "id": 1416,
      "roundAnswer": "ENLUMINURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "LU"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "NU"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Les artistes employaient parfois de la feuille d'or pour faire briller les lettres et les fonds.",
      "roundListIndices": ["Comment appelle-t-on l'art d'orner de peintures et d'or les manuscrits du Moyen Âge ?", "« Les Très Riches Heures du duc de Berry » en sont un chef-d'œuvre."],
      "difficulty": 4
    },
    {
      "id": 1417,
      "roundAnswer": "CARYATIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "RY"},
        {"displayOrder": 2, "syllab": "A"},
        {"displayOrder": 3, "syllab": "TI"},
        {"displayOrder": 4, "syllab": "DE"}
      ],
      "roundTips": "L'une des six statues originales de l'Érechthéion est conservée au British Museum, à Londres.",
      "roundListIndices": ["Comment appelle-t-on une statue de femme qui sert de colonne, comme celles de l'Érechthéion à Athènes ?", "Leur nom évoquerait les femmes de Caryes, une cité du Péloponnèse."],
      "difficulty": 4
    },
    {
      "id": 1418,
      "roundAnswer": "PALIMPSESTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LIMP"},
        {"displayOrder": 2, "syllab": "SES"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Grâce à l'imagerie moderne, on a pu lire des traités d'Archimède effacés sous un livre de prières médiéval.",
      "roundListIndices": ["Comment appelle-t-on un parchemin dont on a gratté le texte pour en écrire un nouveau ?", "Le parchemin coûtait si cher qu'on le réutilisait."],
      "difficulty": 4
    },
    {
      "id": 1419,
      "roundAnswer": "INCUNABLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "BLE"}
      ],
      "roundTips": "La Bible de Gutenberg est le plus célèbre d'entre eux.",
      "roundListIndices": ["Comment appelle-t-on un livre imprimé en Europe avant 1501, dans les cinquante premières années des caractères mobiles ?", "Son nom latin signifie « les langes », c'est-à-dire le berceau."],
      "difficulty": 4
    },
    {
      "id": 1420,
      "roundAnswer": "LEITMOTIV",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LEIT"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "TIV"}
      ],
      "roundTips": "Par extension, il désigne une idée ou une formule qui revient sans cesse dans un discours.",
      "roundListIndices": ["Comment appelle-t-on le thème musical associé à un personnage ou à une idée, cher à Richard Wagner ?", "Le mot allemand signifie « motif conducteur »."],
      "difficulty": 4
    },
    {
      "id": 1421,
      "roundAnswer": "BANDONÉON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAN"},
        {"displayOrder": 1, "syllab": "DO"},
        {"displayOrder": 2, "syllab": "NÉ"},
        {"displayOrder": 3, "syllab": "ON"}
      ],
      "roundTips": "Il doit son nom à Heinrich Band, un marchand d'instruments allemand du XIXe siècle.",
      "roundListIndices": ["Quel instrument à soufflet, d'origine allemande, est devenu l'âme du tango argentin ?", "Astor Piazzolla en fut un virtuose."],
      "difficulty": 4
    },
    {
      "id": 1422,
      "roundAnswer": "PISSALADIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PIS"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "DIÈ"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Son nom vient du « pissalat », une purée de petits poissons salés dont on la tartinait autrefois.",
      "roundListIndices": ["Quelle tarte niçoise est garnie d'oignons confits, d'anchois et d'olives noires ?", "On la vend en parts sur les marchés de Nice."],
      "difficulty": 4
    },
    {
      "id": 1423,
      "roundAnswer": "ESCOFFIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "COF"},
        {"displayOrder": 2, "syllab": "FIER"}
      ],
      "roundTips": "La pêche Melba rend hommage à la cantatrice australienne Nellie Melba.",
      "roundListIndices": ["Quel grand chef français, surnommé « le roi des cuisiniers », créa la pêche Melba ?", "Il dirigea les cuisines des hôtels Savoy puis Carlton, à Londres."],
      "difficulty": 4
    },
    {
      "id": 1424,
      "roundAnswer": "GYPAÈTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GY"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "È"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Les os et leur moelle forment l'essentiel de son alimentation.",
      "roundListIndices": ["Quel grand vautour des montagnes, surnommé « casseur d'os », lâche les os sur les rochers pour les briser ?", "Il a été réintroduit dans les Alpes à partir de 1986."],
      "difficulty": 4
    },
    {
      "id": 1425,
      "roundAnswer": "CŒLACANTHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CŒ"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "CAN"},
        {"displayOrder": 3, "syllab": "THE"}
      ],
      "roundTips": "On le surnomme « fossile vivant », car sa lignée existe depuis environ quatre cents millions d'années.",
      "roundListIndices": ["Quel poisson, connu par des fossiles et qu'on croyait disparu, fut retrouvé vivant au large de l'Afrique du Sud en 1938 ?", "Ses nageoires charnues rappellent des membres."],
      "difficulty": 4
    },
    {
      "id": 1426,
      "roundAnswer": "TARDIGRADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAR"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Son nom signifie « qui marche lentement ».",
      "roundListIndices": ["Quel animal microscopique, surnommé « ourson d'eau », peut survivre au vide spatial et à des températures extrêmes ?", "Il se met en vie ralentie en se desséchant presque entièrement."],
      "difficulty": 4
    },
    {
      "id": 1427,
      "roundAnswer": "GINKGO",
      "roundRings": [{"displayOrder": 0, "syllab": "GINK"}, {"displayOrder": 1, "syllab": "GO"}],
      "roundTips": "On le dit « fossile vivant », car tous ses proches parents ont disparu.",
      "roundListIndices": ["Quel arbre, dont la lignée remonte à l'époque des dinosaures, compte plusieurs survivants de la bombe d'Hiroshima ?", "Ses feuilles en éventail virent au jaune d'or en automne."],
      "difficulty": 4
    },
    {
      "id": 1428,
      "roundAnswer": "HÉVÉA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "VÉ"},
        {"displayOrder": 2, "syllab": "A"}
      ],
      "roundTips": "Des graines emportées du Brésil par les Britanniques en 1876 permirent d'immenses plantations en Asie du Sud-Est.",
      "roundListIndices": ["De quel arbre d'Amazonie tire-t-on le latex du caoutchouc naturel ?", "On entaille son écorce pour recueillir une sève laiteuse."],
      "difficulty": 4
    },
    {
      "id": 1429,
      "roundAnswer": "STADE",
      "roundRings": [{"displayOrder": 0, "syllab": "STA"}, {"displayOrder": 1, "syllab": "DE"}],
      "roundTips": "Cette course se disputait sur une seule longueur de piste, et fut longtemps l'unique épreuve des Jeux.",
      "roundListIndices": ["Quel mot, qui désigne aujourd'hui un terrain de sport, était dans la Grèce antique une unité de longueur de près de deux cents mètres ?", "La plus ancienne course des Jeux olympiques antiques portait ce nom."],
      "difficulty": 4
    },
    {
      "id": 1430,
      "roundAnswer": "NAISMITH",
      "roundRings": [{"displayOrder": 0, "syllab": "NAI"}, {"displayOrder": 1, "syllab": "SMITH"}],
      "roundTips": "Le premier match se joua dans un gymnase de Springfield, dans le Massachusetts.",
      "roundListIndices": ["Quel professeur canadien inventa le basket-ball en 1891 pour occuper ses élèves pendant l'hiver ?", "Les premiers paniers étaient des cageots à pêches."],
      "difficulty": 4
    },
    {
      "id": 1431,
      "roundAnswer": "SOBRIQUET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SO"},
        {"displayOrder": 1, "syllab": "BRI"},
        {"displayOrder": 2, "syllab": "QUET"}
      ],
      "roundTips": "Beaucoup de noms de famille français sont d'anciens surnoms de ce genre, comme Lenoir, Petit ou Legrand.",
      "roundListIndices": ["Quel mot désigne un surnom familier, souvent moqueur, donné à quelqu'un ?", "« Le Petit Caporal » en était un pour Napoléon."],
      "difficulty": 4
    },
    {
      "id": 1432,
      "roundAnswer": "ESCARCELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "CAR"},
        {"displayOrder": 2, "syllab": "CEL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "On y gardait son argent, car les vêtements n'avaient pas encore de poches.",
      "roundListIndices": ["Quelle bourse, portée à la ceinture au Moyen Âge, a donné l'expression « remplir son ... », c'est-à-dire s'enrichir ?", "Son nom vient de l'italien « scarsella », petite bourse."],
      "difficulty": 4
    },
    {
      "id": 1433,
      "roundAnswer": "ÉPHÉMÉRIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PHÉ"},
        {"displayOrder": 2, "syllab": "MÉ"},
        {"displayOrder": 3, "syllab": "RI"},
        {"displayOrder": 4, "syllab": "DE"}
      ],
      "roundTips": "En astronomie, le mot désigne aussi des tables donnant la position des astres jour après jour.",
      "roundListIndices": ["Comment appelle-t-on le calendrier dont on détache une feuille chaque jour ?", "On y trouve souvent le saint du jour et l'heure du lever du soleil."],
      "difficulty": 4
    },
    {
      "id": 1434,
      "roundAnswer": "LAPALISSADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "LIS"},
        {"displayOrder": 3, "syllab": "SA"},
        {"displayOrder": 4, "syllab": "DE"}
      ],
      "roundTips": "Ses soldats chantaient qu'il « ferait encore envie » ; une lecture fautive transforma ce vers en « serait encore en vie ».",
      "roundListIndices": ["Quel mot, tiré du nom d'un maréchal de François Ier mort à Pavie en 1525, désigne une vérité si évidente qu'elle en devient comique ?", "« Un quart d'heure avant sa mort, il était encore en vie » en est l'exemple type."],
      "difficulty": 4
    },
    {
      "id": 1435,
      "roundAnswer": "ESPERLUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "PER"},
        {"displayOrder": 2, "syllab": "LU"},
        {"displayOrder": 3, "syllab": "ET"},
        {"displayOrder": 4, "syllab": "TE"}
      ],
      "roundTips": "Elle fut longtemps récitée comme la dernière lettre de l'alphabet, après le z.",
      "roundListIndices": ["Comment appelle-t-on le signe & qui signifie « et » ?", "Il vient d'une ligature des lettres e et t du latin « et »."],
      "difficulty": 4
    },
    {
      "id": 1436,
      "roundAnswer": "ESCAMPETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "CAM"},
        {"displayOrder": 2, "syllab": "PET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Ce mot vient d'un vieux verbe, « escamper », s'enfuir, et ne s'emploie plus que dans cette expression.",
      "roundListIndices": ["Complétez l'expression qui signifie s'enfuir en douce : « prendre la poudre d'... ».", "Ce mot rime avec « trompette »."],
      "difficulty": 4,
      "answerGender": "f"
    },
    {
      "id": 1437,
      "roundAnswer": "CARTHAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "THA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Les Romains la rasèrent en 146 av. J.-C., à la fin de la troisième guerre punique.",
      "roundListIndices": ["Quelle cité fondée par les Phéniciens, près de l'actuelle Tunis, fut la grande rivale de Rome ?", "Caton l'Ancien répétait qu'elle devait être détruite."],
      "difficulty": 4
    },
    {
      "id": 1438,
      "roundAnswer": "TEMPLIER",
      "roundRings": [{"displayOrder": 0, "syllab": "TEM"}, {"displayOrder": 1, "syllab": "PLIER"}],
      "roundTips": "Le quartier parisien du Temple doit son nom à leur ancienne forteresse.",
      "roundListIndices": ["Comment appelait-on les moines-soldats de l'ordre fondé à Jérusalem au XIIe siècle pour protéger les pèlerins ?", "Philippe le Bel fit arrêter leurs chefs en 1307, et leur grand maître Jacques de Molay fut brûlé à Paris en 1314."],
      "difficulty": 4
    },
    {
      "id": 1439,
      "roundAnswer": "AMPÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "PÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Son nom figure parmi les soixante-douze savants gravés sur la tour Eiffel.",
      "roundListIndices": ["Quel savant lyonnais a donné son nom à l'unité d'intensité du courant électrique ?", "Il fonda l'électrodynamique dans les années 1820."],
      "difficulty": 4
    },
    {
      "id": 1440,
      "roundAnswer": "KATMANDOU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KAT"},
        {"displayOrder": 1, "syllab": "MAN"},
        {"displayOrder": 2, "syllab": "DOU"}
      ],
      "roundTips": "Sa vallée abrite sept ensembles de monuments inscrits au patrimoine mondial de l'UNESCO.",
      "roundListIndices": ["Quelle est la capitale du Népal ?", "Elle s'étend dans une haute vallée, à environ 1 400 mètres d'altitude."],
      "difficulty": 4
    },
    {
      "id": 1441,
      "roundAnswer": "CAUCASE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAU"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Selon la mythologie grecque, c'est là que Prométhée fut enchaîné ; l'Elbrouz, haut d'environ 5 640 mètres, est souvent considéré comme le plus haut sommet d'Europe.",
      "roundListIndices": ["Quelle chaîne de montagnes, entre la mer Noire et la mer Caspienne, abrite le mont Elbrouz ?", "Elle s'étend sur la Russie, la Géorgie, l'Arménie et l'Azerbaïdjan."],
      "difficulty": 4
    },
    {
      "id": 1442,
      "roundAnswer": "GAUGUIN",
      "roundRings": [{"displayOrder": 0, "syllab": "GAU"}, {"displayOrder": 1, "syllab": "GUIN"}],
      "roundTips": "En 1888, il vécut quelques semaines avec Van Gogh à Arles, une cohabitation qui finit mal.",
      "roundListIndices": ["Quel peintre français s'installa à Tahiti, puis aux îles Marquises, où il mourut en 1903 ?", "Il avait d'abord peint aux côtés d'autres artistes à Pont-Aven, en Bretagne."],
      "difficulty": 4
    },
    {
      "id": 1443,
      "roundAnswer": "GARGANTUA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GAR"},
        {"displayOrder": 1, "syllab": "GAN"},
        {"displayOrder": 2, "syllab": "TUA"}
      ],
      "roundTips": "À la fin du livre, il fait bâtir l'abbaye de Thélème, dont la devise est « Fais ce que voudras ».",
      "roundListIndices": ["Quel géant de Rabelais, père de Pantagruel, a donné un adjectif qui qualifie les repas énormes ?", "Dans le roman, il naît par l'oreille de sa mère et réclame aussitôt « À boire ! »."],
      "difficulty": 4
    },
    {
      "id": 1444,
      "roundAnswer": "CORNEILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "NEIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "On appelle « dilemme cornélien » un choix déchirant entre la passion et le devoir.",
      "roundListIndices": ["Quel dramaturge a fait jouer « Le Cid » en 1637 ?", "Il était né à Rouen, en 1606."],
      "difficulty": 4
    },
    {
      "id": 1445,
      "roundAnswer": "MÉRIDIEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "DIEN"}
      ],
      "roundTips": "Avant que Greenwich ne soit choisi en 1884, la France utilisait celui de Paris, qui passe par l'Observatoire.",
      "roundListIndices": ["Comment appelle-t-on chacune des lignes imaginaires qui relient le pôle Nord au pôle Sud ?", "Celui de Greenwich sert de référence pour les longitudes."],
      "difficulty": 4
    },
    {
      "id": 1446,
      "roundAnswer": "CHORÉGRAPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHO"},
        {"displayOrder": 1, "syllab": "RÉ"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Le mot vient du grec et signifie littéralement « celui qui écrit la danse ».",
      "roundListIndices": ["Comment appelle-t-on l'artiste qui invente et règle les pas et les mouvements d'un ballet ?", "Maurice Béjart et Pina Bausch furent parmi les plus célèbres."],
      "difficulty": 4
    },
    {
      "id": 1447,
      "roundAnswer": "QUENELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "QUE"},
        {"displayOrder": 1, "syllab": "NEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Celle au brochet est l'un des fleurons des « bouchons », les petits restaurants traditionnels de Lyon.",
      "roundListIndices": ["Quelle spécialité lyonnaise en forme de fuseau est faite de farine ou de semoule, et souvent de brochet ?", "On la sert volontiers nappée de sauce Nantua, aux écrevisses."],
      "difficulty": 4
    },
    {
      "id": 1448,
      "roundAnswer": "AÏOLI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "ÏO"},
        {"displayOrder": 2, "syllab": "LI"}
      ],
      "roundTips": "Son nom vient du provençal « alh », l'ail, et « òli », l'huile.",
      "roundListIndices": ["Quelle sauce provençale est une émulsion d'ail et d'huile d'olive ?", "Elle donne son nom à un grand repas où on la sert avec de la morue et des légumes."],
      "difficulty": 4
    },
    {
      "id": 1449,
      "roundAnswer": "PELOTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PE"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Le fronton, le mur contre lequel on joue, se dresse au cœur de nombreux villages du Pays basque.",
      "roundListIndices": ["Quel sport basque se joue en lançant une balle contre un mur, à main nue, à la raquette ou avec un gant d'osier ?", "Le grand gant d'osier porte le nom de chistera."],
      "difficulty": 4
    },
    {
      "id": 1450,
      "roundAnswer": "SÉISME",
      "roundRings": [{"displayOrder": 0, "syllab": "SÉIS"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Il naît le plus souvent le long des failles, là où deux plaques glissent l'une contre l'autre.",
      "roundListIndices": ["Comment appelle-t-on une secousse brutale de l'écorce terrestre ?", "On mesure sa magnitude sur l'échelle de Richter."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1451,
      "roundAnswer": "GEYSER",
      "roundRings": [{"displayOrder": 0, "syllab": "GEY"}, {"displayOrder": 1, "syllab": "SER"}],
      "roundTips": "Le parc de Yellowstone, aux États-Unis, en compte plusieurs centaines, dont le fameux Old Faithful.",
      "roundListIndices": ["Comment appelle-t-on une source chaude qui projette par moments un jet d'eau et de vapeur ?", "Le mot vient d'une source islandaise célèbre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1452,
      "roundAnswer": "NANTES",
      "roundRings": [{"displayOrder": 0, "syllab": "NAN"}, {"displayOrder": 1, "syllab": "TES"}],
      "roundTips": "Elle fut la capitale des ducs de Bretagne, dont le château se dresse toujours au centre.",
      "roundListIndices": ["Dans quelle ville Henri IV signa-t-il en 1598 l'édit qui accordait la liberté de culte aux protestants ?", "Les Machines de l'île y promènent un grand éléphant mécanique."],
      "difficulty": 3
    },
    {
      "id": 1453,
      "roundAnswer": "MORAINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "RAI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle permet aux géologues de savoir jusqu'où s'avançait la glace pendant les époques froides.",
      "roundListIndices": ["Comment appelle-t-on l'amas de pierres et de boue qu'un glacier pousse et dépose sur ses bords ?", "Celle qui ferme certains lacs des Alpes forme un barrage naturel."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1454,
      "roundAnswer": "LAGUNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "GU"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle communique souvent avec la mer par des passes étroites, où l'eau entre et sort avec la marée.",
      "roundListIndices": ["Comment appelle-t-on une étendue d'eau salée séparée de la mer par un cordon de sable ?", "Venise a été bâtie au milieu de l'une d'elles."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1455,
      "roundAnswer": "DELTA",
      "roundRings": [{"displayOrder": 0, "syllab": "DEL"}, {"displayOrder": 1, "syllab": "TA"}],
      "roundTips": "Il se forme quand le fleuve dépose plus d'alluvions que la mer n'en emporte.",
      "roundListIndices": ["Comment appelle-t-on l'embouchure d'un fleuve qui se divise en plusieurs bras ?", "Celui du Nil a la forme d'un triangle, comme la lettre grecque du même nom."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1456,
      "roundAnswer": "BANQUISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAN"},
        {"displayOrder": 1, "syllab": "QUI"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "En fondant, elle ne fait presque pas monter le niveau de la mer, car elle flotte déjà.",
      "roundListIndices": ["Comment appelle-t-on la couche de glace formée par l'eau de mer gelée, autour des pôles ?", "L'ours blanc y chasse le phoque."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1457,
      "roundAnswer": "SAVOIE",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "VOIE"}],
      "roundTips": "Elle a été rattachée à la France par le traité de Turin, puis un vote de ses habitants.",
      "roundListIndices": ["Quelle région des Alpes n'est devenue française qu'en 1860, avec le comté de Nice ?", "Sa fondue et sa tartiflette sont célèbres."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1458,
      "roundAnswer": "ARDÈCHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "DÈ"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "Elle se jette dans le Rhône ; la grotte Chauvet se trouve tout près du pont d'Arc.",
      "roundListIndices": ["Quelle rivière a creusé des gorges célèbres et passe sous le pont d'Arc ?", "Elle a donné son nom à un département au sud de Lyon."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1459,
      "roundAnswer": "BRETAGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BRE"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "GNE"}
      ],
      "roundTips": "Elle a été rattachée au royaume de France en 1532, après le mariage d'Anne avec deux rois.",
      "roundListIndices": ["Dans quelle région française se trouvent Brest, Quimper et Saint-Malo ?", "Son drapeau noir et blanc s'appelle le Gwenn ha du."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1460,
      "roundAnswer": "ALSACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Elle a changé de pays quatre fois entre 1871 et 1945.",
      "roundListIndices": ["Quelle région française a pour grandes villes Strasbourg, Colmar et Mulhouse ?", "On y parle encore un dialecte germanique."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1461,
      "roundAnswer": "LUXEMBOURG",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LU"},
        {"displayOrder": 1, "syllab": "XEM"},
        {"displayOrder": 2, "syllab": "BOURG"}
      ],
      "roundTips": "Il fait partie des six pays fondateurs de la Communauté européenne.",
      "roundListIndices": ["Quel petit pays, entre la France, la Belgique et l'Allemagne, est un grand-duché ?", "Sa capitale porte le même nom que lui."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1462,
      "roundAnswer": "PORTUGAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POR"},
        {"displayOrder": 1, "syllab": "TU"},
        {"displayOrder": 2, "syllab": "GAL"}
      ],
      "roundTips": "Sa frontière avec l'Espagne, fixée en 1297, est l'une des plus anciennes d'Europe.",
      "roundListIndices": ["Quel pays a pour capitale Lisbonne ?", "Vasco de Gama en partit pour ouvrir la route des Indes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1463,
      "roundAnswer": "HONGRIE",
      "roundRings": [{"displayOrder": 0, "syllab": "HON"}, {"displayOrder": 1, "syllab": "GRIE"}],
      "roundTips": "Sa langue, le hongrois, n'est pas indo-européenne : elle est cousine du finnois.",
      "roundListIndices": ["Quel pays d'Europe centrale a pour capitale Budapest ?", "Le Danube la traverse du nord au sud."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1464,
      "roundAnswer": "ÉCOSSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "COS"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Elle possède son propre parlement depuis 1999.",
      "roundListIndices": ["Quel pays du Royaume-Uni a pour capitale Édimbourg ?", "On y joue de la cornemuse en kilt."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1465,
      "roundAnswer": "SICILE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "CI"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle a été grecque, carthaginoise, romaine, arabe puis normande avant d'être italienne.",
      "roundListIndices": ["Quelle est la plus grande île de la Méditerranée ?", "L'Etna y gronde toujours."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1466,
      "roundAnswer": "CRÈTE",
      "roundRings": [{"displayOrder": 0, "syllab": "CRÈ"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "C'est la plus grande île de Grèce.",
      "roundListIndices": ["Sur quelle île grecque se trouve le palais de Cnossos ?", "Selon la légende, le Minotaure y vivait dans un labyrinthe."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1467,
      "roundAnswer": "MEXIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ME"},
        {"displayOrder": 1, "syllab": "XI"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Les Aztèques y buvaient déjà le cacao, amer et pimenté.",
      "roundListIndices": ["Dans quel pays se trouvent les pyramides de Teotihuacan et la ville de Guadalajara ?", "Sa capitale s'appelait autrefois Tenochtitlan."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1468,
      "roundAnswer": "PÉROU",
      "roundRings": [{"displayOrder": 0, "syllab": "PÉ"}, {"displayOrder": 1, "syllab": "ROU"}],
      "roundTips": "Il partage avec la Bolivie le lac Titicaca.",
      "roundListIndices": ["Dans quel pays se trouve la cité inca du Machu Picchu ?", "Sa capitale est Lima."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1469,
      "roundAnswer": "VIETNAM",
      "roundRings": [{"displayOrder": 0, "syllab": "VIET"}, {"displayOrder": 1, "syllab": "NAM"}],
      "roundTips": "Il a la forme d'un long S qui borde la mer de Chine méridionale.",
      "roundListIndices": ["Quel pays d'Asie du Sud-Est a pour capitale Hanoï ?", "La baie d'Along y dresse ses pitons de calcaire."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1470,
      "roundAnswer": "KENYA",
      "roundRings": [{"displayOrder": 0, "syllab": "KE"}, {"displayOrder": 1, "syllab": "NYA"}],
      "roundTips": "Il a pris le nom de sa plus haute montagne, le mont Kenya.",
      "roundListIndices": ["Dans quel pays d'Afrique de l'Est se trouve la capitale Nairobi ?", "Ses coureurs de fond dominent souvent le marathon."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1471,
      "roundAnswer": "MONGOLIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MON"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "LIE"}
      ],
      "roundTips": "C'est le pays le moins densément peuplé du monde ; beaucoup de ses habitants vivent sous la yourte.",
      "roundListIndices": ["Quel pays d'Asie, entre la Chine et la Russie, a pour capitale Oulan-Bator ?", "Gengis Khan y fonda un immense empire."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1472,
      "roundAnswer": "ROUEN",
      "roundRings": [{"displayOrder": 0, "syllab": "ROU"}, {"displayOrder": 1, "syllab": "EN"}],
      "roundTips": "Sa cathédrale a eu, de 1876 à 1880, la plus haute flèche du monde.",
      "roundListIndices": ["Dans quelle ville normande Jeanne d'Arc fut-elle brûlée en 1431 ?", "Monet en a peint la cathédrale plus de trente fois."],
      "difficulty": 3
    },
    {
      "id": 1473,
      "roundAnswer": "CARCASSONNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "CAS"},
        {"displayOrder": 2, "syllab": "SON"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Viollet-le-Duc l'a restaurée au XIXe siècle, en lui donnant des toits d'ardoise pointus discutés.",
      "roundListIndices": ["Quelle ville de l'Aude est célèbre pour sa cité médiévale aux doubles remparts ?", "Un jeu de société à tuiles porte son nom."],
      "difficulty": 3
    },
    {
      "id": 1474,
      "roundAnswer": "AVIGNON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "GNON"}
      ],
      "roundTips": "Son festival de théâtre a été fondé par Jean Vilar en 1947.",
      "roundListIndices": ["Dans quelle ville les papes ont-ils résidé au XIVe siècle ?", "On y danse, selon la chanson, sur le pont."],
      "difficulty": 3
    },
    {
      "id": 1475,
      "roundAnswer": "LILLE",
      "roundRings": [{"displayOrder": 0, "syllab": "LIL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Le général de Gaulle y est né en 1890.",
      "roundListIndices": ["Quelle grande ville du Nord célèbre chaque année une immense braderie en septembre ?", "On y mange des gaufres fourrées chez Meert."],
      "difficulty": 3
    },
    {
      "id": 1476,
      "roundAnswer": "BORDEAUX",
      "roundRings": [{"displayOrder": 0, "syllab": "BOR"}, {"displayOrder": 1, "syllab": "DEAUX"}],
      "roundTips": "On l'a surnommée la « belle endormie » avant que ses quais ne soient rénovés.",
      "roundListIndices": ["Quelle grande ville est traversée par la Garonne et entourée de célèbres vignobles ?", "Son miroir d'eau reflète la place de la Bourse."],
      "difficulty": 3
    },
    {
      "id": 1477,
      "roundAnswer": "STRASBOURG",
      "roundRings": [{"displayOrder": 0, "syllab": "STRAS"}, {"displayOrder": 1, "syllab": "BOURG"}],
      "roundTips": "Rouget de Lisle y composa « La Marseillaise » en 1792.",
      "roundListIndices": ["Quelle ville accueille le Parlement européen ?", "Sa cathédrale est bâtie en grès rose des Vosges."],
      "difficulty": 3
    },
    {
      "id": 1478,
      "roundAnswer": "ORIGAMI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "GA"},
        {"displayOrder": 3, "syllab": "MI"}
      ],
      "roundTips": "Selon une légende, celui qui plie mille grues voit son vœu exaucé.",
      "roundListIndices": ["Comment appelle-t-on l'art japonais du pliage du papier ?", "La grue en est la figure la plus célèbre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1479,
      "roundAnswer": "BONSAÏ",
      "roundRings": [{"displayOrder": 0, "syllab": "BON"}, {"displayOrder": 1, "syllab": "SAÏ"}],
      "roundTips": "Certains, soignés de génération en génération, ont plusieurs siècles.",
      "roundListIndices": ["Comment appelle-t-on un arbre maintenu en miniature dans un pot, à la japonaise ?", "On taille ses racines et ses branches pendant des années."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1480,
      "roundAnswer": "KIMONO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KI"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "NO"}
      ],
      "roundTips": "Il se croise toujours le pan gauche sur le pan droit, sauf pour habiller les morts.",
      "roundListIndices": ["Quel long vêtement traditionnel japonais se ferme par une large ceinture, l'obi ?", "Le mot signifie « chose que l'on porte »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1481,
      "roundAnswer": "SAMOURAÏ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "MOU"},
        {"displayOrder": 2, "syllab": "RAÏ"}
      ],
      "roundTips": "Il portait deux sabres, un long et un court, signe de son rang.",
      "roundListIndices": ["Comment appelait-on le guerrier noble du Japon féodal ?", "Son code d'honneur s'appelait le bushido."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1482,
      "roundAnswer": "TANGO",
      "roundRings": [{"displayOrder": 0, "syllab": "TAN"}, {"displayOrder": 1, "syllab": "GO"}],
      "roundTips": "Il a été inscrit au patrimoine immatériel de l'UNESCO en 2009.",
      "roundListIndices": ["Quelle danse est née dans les faubourgs de Buenos Aires et de Montevideo ?", "On la danse au son du bandonéon."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1483,
      "roundAnswer": "FLAMENCO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FLA"},
        {"displayOrder": 1, "syllab": "MEN"},
        {"displayOrder": 2, "syllab": "CO"}
      ],
      "roundTips": "Il mêle des influences gitanes, arabes et juives.",
      "roundListIndices": ["Quel art du chant, de la guitare et de la danse est né en Andalousie ?", "Les danseurs frappent le sol de leurs talons."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1484,
      "roundAnswer": "VALSE",
      "roundRings": [{"displayOrder": 0, "syllab": "VAL"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Elle fut d'abord jugée indécente, car les danseurs s'y tenaient enlacés.",
      "roundListIndices": ["Quelle danse à trois temps a fait tourner Vienne au XIXe siècle ?", "« Le Beau Danube bleu » de Strauss en est une."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1485,
      "roundAnswer": "OPÉRETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "PÉ"},
        {"displayOrder": 2, "syllab": "RET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Son plus célèbre galop, celui d'« Orphée aux Enfers », accompagne le french cancan.",
      "roundListIndices": ["Comment appelle-t-on une œuvre lyrique légère, mêlant chant et dialogues parlés ?", "Offenbach en fut le roi sous le Second Empire."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1486,
      "roundAnswer": "CLARINETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "NET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Elle a été mise au point vers 1700 par un facteur de Nuremberg, Johann Christoph Denner.",
      "roundListIndices": ["Quel instrument à vent, en bois, a une anche simple et un pavillon évasé ?", "Mozart lui a écrit un célèbre concerto."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1487,
      "roundAnswer": "HAUTBOIS",
      "roundRings": [{"displayOrder": 0, "syllab": "HAUT"}, {"displayOrder": 1, "syllab": "BOIS"}],
      "roundTips": "Il donne la note parce que sa justesse est la plus difficile à corriger : c'est aux autres de s'accorder sur lui.",
      "roundListIndices": ["Quel instrument à anche double donne le « la » pour accorder l'orchestre ?", "Son nom ne parle pas de sa taille, mais de sa voix."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1488,
      "roundAnswer": "TROMBONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TROM"},
        {"displayOrder": 1, "syllab": "BO"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Au XVe siècle, son ancêtre s'appelait la saqueboute.",
      "roundListIndices": ["Quel instrument de cuivre change de note grâce à une coulisse ?", "On appelle aussi ainsi une petite attache pour les feuilles."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1489,
      "roundAnswer": "HARPE",
      "roundRings": [{"displayOrder": 0, "syllab": "HAR"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "Celle d'orchestre compte 47 cordes ; les do sont rouges et les fa noirs ou bleus.",
      "roundListIndices": ["Quel grand instrument à cordes pincées possède sept pédales ?", "Elle est l'emblème de l'Irlande."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1490,
      "roundAnswer": "ACCORDÉON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AC"},
        {"displayOrder": 1, "syllab": "COR"},
        {"displayOrder": 2, "syllab": "DÉ"},
        {"displayOrder": 3, "syllab": "ON"}
      ],
      "roundTips": "Il a été breveté à Vienne en 1829 par Cyrill Demian.",
      "roundListIndices": ["Quel instrument à soufflet anime les bals musette ?", "On l'appelle familièrement le « piano à bretelles »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1491,
      "roundAnswer": "ORCHIDÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "CHI"},
        {"displayOrder": 2, "syllab": "DÉE"}
      ],
      "roundTips": "Ses graines sont si fines qu'elles ressemblent à de la poussière.",
      "roundListIndices": ["Quelle famille de fleurs compte la vanille parmi ses membres ?", "Certaines imitent des insectes pour attirer leurs pollinisateurs."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1492,
      "roundAnswer": "MIMOSA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "SA"}
      ],
      "roundTips": "Bormes-les-Mimosas organise chaque année un corso fleuri en son honneur.",
      "roundListIndices": ["Quel arbuste aux petites boules jaunes et parfumées fleurit en hiver sur la Côte d'Azur ?", "Originaire d'Australie, il a été acclimaté en France au XIXe siècle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1493,
      "roundAnswer": "PIVOINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "VOI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle peut vivre plus de cinquante ans au même endroit du jardin.",
      "roundListIndices": ["Quelle grosse fleur aux pétales froissés, rose ou blanche, fleurit en mai ?", "En Chine, on l'appelle la reine des fleurs."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1494,
      "roundAnswer": "GLYCINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GLY"},
        {"displayOrder": 1, "syllab": "CI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle est toxique : ses graines ne doivent pas être mangées.",
      "roundListIndices": ["Quelle plante grimpante couvre les façades de grappes mauves au printemps ?", "Ses tiges s'enroulent et deviennent aussi dures que du bois."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1495,
      "roundAnswer": "PLATANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PLA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Un champignon arrivé d'Amérique avec des caisses de munitions en 1944, le chancre coloré, décime ceux du canal du Midi.",
      "roundListIndices": ["Quel arbre au tronc qui perd son écorce par plaques borde les routes du Midi ?", "Il ombrage les places où l'on joue aux boules."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1496,
      "roundAnswer": "OLIVIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "VIER"}
      ],
      "roundTips": "Il peut vivre plus de mille ans et donner encore des fruits.",
      "roundListIndices": ["Quel arbre au feuillage argenté est le symbole de la paix ?", "Athéna l'offrit à la ville d'Athènes, selon la légende."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1497,
      "roundAnswer": "BOULEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "BOU"}, {"displayOrder": 1, "syllab": "LEAU"}],
      "roundTips": "Son écorce, imperméable, servait autrefois à faire des canots et des toits.",
      "roundListIndices": ["Quel arbre à l'écorce blanche et fine pousse jusqu'en Laponie ?", "Sa sève se boit au printemps."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1498,
      "roundAnswer": "CHÊNE",
      "roundRings": [{"displayOrder": 0, "syllab": "CHÊ"}, {"displayOrder": 1, "syllab": "NE"}],
      "roundTips": "Il sert depuis des siècles à faire les tonneaux où vieillissent les vins.",
      "roundListIndices": ["Sous quel arbre Saint Louis rendait-il la justice, selon la tradition ?", "Ses fruits sont des glands."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1499,
      "roundAnswer": "VERLAINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VER"},
        {"displayOrder": 1, "syllab": "LAI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Ces vers de la « Chanson d'automne » ont annoncé à la Résistance le débarquement de 1944 sur les ondes de la BBC.",
      "roundListIndices": ["Quel poète a écrit « Les sanglots longs des violons de l'automne » ?", "Il blessa Rimbaud d'un coup de revolver à Bruxelles en 1873."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1500,
      "roundAnswer": "LAMARTINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "MAR"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Il fut ministre des Affaires étrangères du gouvernement provisoire, puis candidat malheureux à la présidence.",
      "roundListIndices": ["Quel poète romantique a écrit « Le Lac » et proclamé la République en 1848 ?", "« Ô temps, suspends ton vol » est l'un de ses vers."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1501,
      "roundAnswer": "MAUPASSANT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAU"},
        {"displayOrder": 1, "syllab": "PAS"},
        {"displayOrder": 2, "syllab": "SANT"}
      ],
      "roundTips": "Il a publié environ trois cents nouvelles en à peine dix ans.",
      "roundListIndices": ["Quel écrivain normand a écrit « Boule de suif » et « Le Horla » ?", "Flaubert fut son maître en écriture."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1502,
      "roundAnswer": "COLETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "LET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Elle fut la première femme à recevoir des obsèques nationales en France, en 1954.",
      "roundListIndices": ["Quelle romancière a écrit la série des « Claudine » et « Le Blé en herbe » ?", "Elle était née dans l'Yonne, à Saint-Sauveur-en-Puisaye."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1503,
      "roundAnswer": "DUMAS",
      "roundRings": [{"displayOrder": 0, "syllab": "DU"}, {"displayOrder": 1, "syllab": "MAS"}],
      "roundTips": "Son grand-père était un marquis normand et sa grand-mère une esclave de Saint-Domingue.",
      "roundListIndices": ["Quel écrivain a raconté les aventures de d'Artagnan et du comte de Monte-Cristo ?", "Son fils a écrit « La Dame aux camélias »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1504,
      "roundAnswer": "PERRAULT",
      "roundRings": [{"displayOrder": 0, "syllab": "PER"}, {"displayOrder": 1, "syllab": "RAULT"}],
      "roundTips": "Dans sa version de « Cendrillon », la pantoufle est de verre ; d'autres contes la disaient d'or.",
      "roundListIndices": ["Quel auteur du XVIIe siècle a écrit « Le Petit Chaperon rouge » et « La Barbe bleue » ?", "Il était aussi membre de l'Académie française et proche de Colbert."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1505,
      "roundAnswer": "ANDERSEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "DER"},
        {"displayOrder": 2, "syllab": "SEN"}
      ],
      "roundTips": "L'un des plus grands prix de littérature pour la jeunesse porte son nom.",
      "roundListIndices": ["Quel conteur danois a écrit « La Petite Sirène » et « Le Vilain Petit Canard » ?", "Une statue de son héroïne marine veille sur le port de Copenhague."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1506,
      "roundAnswer": "TOLSTOÏ",
      "roundRings": [{"displayOrder": 0, "syllab": "TOLS"}, {"displayOrder": 1, "syllab": "TOÏ"}],
      "roundTips": "À 82 ans, il quitta sa maison en secret et mourut quelques jours plus tard dans une petite gare.",
      "roundListIndices": ["Quel écrivain russe a écrit « Guerre et Paix » ?", "Il vivait dans son domaine d'Iasnaïa Poliana."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1507,
      "roundAnswer": "CERVANTÈS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CER"},
        {"displayOrder": 1, "syllab": "VAN"},
        {"displayOrder": 2, "syllab": "TÈS"}
      ],
      "roundTips": "Il mourut en avril 1616, le même mois que Shakespeare.",
      "roundListIndices": ["Quel écrivain espagnol a créé Don Quichotte ?", "Il perdit l'usage de la main gauche à la bataille de Lépante."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1508,
      "roundAnswer": "DANTE",
      "roundRings": [{"displayOrder": 0, "syllab": "DAN"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "Exilé de Florence, il ne revit jamais sa ville et mourut à Ravenne en 1321.",
      "roundListIndices": ["Quel poète florentin a écrit « La Divine Comédie » ?", "Il y visite l'Enfer, le Purgatoire et le Paradis."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1509,
      "roundAnswer": "SHAKESPEARE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SHA"},
        {"displayOrder": 1, "syllab": "KES"},
        {"displayOrder": 2, "syllab": "PEA"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Ses pièces étaient jouées au théâtre du Globe, à Londres, reconstruit à l'identique en 1997.",
      "roundListIndices": ["Quel dramaturge anglais a écrit « Roméo et Juliette » et « Hamlet » ?", "Il était né à Stratford-upon-Avon."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1510,
      "roundAnswer": "MATISSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "TIS"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Un critique, en 1905, traita ses amis et lui de « fauves » à cause de leurs couleurs violentes.",
      "roundListIndices": ["Quel peintre fauve, malade, composait à la fin de sa vie avec des papiers gouachés découpés ?", "Il décora la chapelle du Rosaire à Vence."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1511,
      "roundAnswer": "RENOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "RE"}, {"displayOrder": 1, "syllab": "NOIR"}],
      "roundTips": "Perclus de rhumatismes, il peignait à la fin de sa vie avec le pinceau attaché à la main.",
      "roundListIndices": ["Quel peintre impressionniste a peint le « Bal du moulin de la Galette » ?", "Son fils Jean devint un grand cinéaste."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1512,
      "roundAnswer": "DEGAS",
      "roundRings": [{"displayOrder": 0, "syllab": "DE"}, {"displayOrder": 1, "syllab": "GAS"}],
      "roundTips": "Il préférait qu'on le dise réaliste plutôt qu'impressionniste.",
      "roundListIndices": ["Quel peintre est célèbre pour ses danseuses de l'Opéra ?", "Il sculpta une « Petite danseuse de quatorze ans » vêtue d'un vrai tutu."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1513,
      "roundAnswer": "MANET",
      "roundRings": [{"displayOrder": 0, "syllab": "MA"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Le tableau fut montré au Salon des refusés, organisé sur ordre de Napoléon III.",
      "roundListIndices": ["Quel peintre fit scandale avec « Le Déjeuner sur l'herbe » en 1863 ?", "Son « Olympia » choqua aussi le public du Salon."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1514,
      "roundAnswer": "CHAGALL",
      "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "GALL"}],
      "roundTips": "Un musée national lui est consacré à Nice, autour de son « Message biblique ».",
      "roundListIndices": ["Quel peintre né en Biélorussie a peint le plafond de l'Opéra Garnier en 1964 ?", "Ses tableaux font voler des amoureux et des violonistes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1515,
      "roundAnswer": "GOYA",
      "roundRings": [{"displayOrder": 0, "syllab": "GO"}, {"displayOrder": 1, "syllab": "YA"}],
      "roundTips": "Devenu sourd, il couvrit les murs de sa maison de « peintures noires ».",
      "roundListIndices": ["Quel peintre espagnol a peint « Tres de Mayo », les fusillades de 1808 ?", "Il fut le peintre de la cour du roi Charles IV."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1516,
      "roundAnswer": "VÉLASQUEZ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VÉ"},
        {"displayOrder": 1, "syllab": "LAS"},
        {"displayOrder": 2, "syllab": "QUEZ"}
      ],
      "roundTips": "Il était le peintre attitré du roi Philippe IV.",
      "roundListIndices": ["Quel peintre espagnol a peint « Les Ménines » ?", "Il se représente dans ce tableau, le pinceau à la main."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1517,
      "roundAnswer": "BRUEGEL",
      "roundRings": [{"displayOrder": 0, "syllab": "BRUE"}, {"displayOrder": 1, "syllab": "GEL"}],
      "roundTips": "Il aimait peindre les fêtes de village et les travaux des paysans.",
      "roundListIndices": ["Quel peintre flamand a peint « Chasseurs dans la neige » et « La Tour de Babel » ?", "Ses fils continuèrent son art, l'un surnommé « d'Enfer », l'autre « de Velours »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1518,
      "roundAnswer": "BARTHOLDI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAR"},
        {"displayOrder": 1, "syllab": "THOL"},
        {"displayOrder": 2, "syllab": "DI"}
      ],
      "roundTips": "Gustave Eiffel dessina la structure métallique qui soutient la statue.",
      "roundListIndices": ["Quel sculpteur a conçu la statue de la Liberté de New York ?", "Il sculpta aussi le Lion de Belfort."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1519,
      "roundAnswer": "EIFFEL",
      "roundRings": [{"displayOrder": 0, "syllab": "EIF"}, {"displayOrder": 1, "syllab": "FEL"}],
      "roundTips": "La tour devait être démontée au bout de vingt ans ; ses antennes de radio l'ont sauvée.",
      "roundListIndices": ["Quel ingénieur a construit la tour de 300 mètres de l'Exposition universelle de 1889 ?", "Il a aussi bâti le viaduc de Garabit."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1520,
      "roundAnswer": "NOSTRADAMUS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NOS"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "DA"},
        {"displayOrder": 3, "syllab": "MUS"}
      ],
      "roundTips": "Ses « Centuries », écrites en vers obscurs, sont interprétées de mille façons depuis près de cinq siècles.",
      "roundListIndices": ["Quel médecin provençal du XVIe siècle est célèbre pour ses prophéties en quatrains ?", "Il était né à Saint-Rémy-de-Provence."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1521,
      "roundAnswer": "GUTENBERG",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GU"},
        {"displayOrder": 1, "syllab": "TEN"},
        {"displayOrder": 2, "syllab": "BERG"}
      ],
      "roundTips": "Il mourut presque ruiné : son associé Johann Fust avait repris son atelier après un procès.",
      "roundListIndices": ["Quel orfèvre de Mayence a mis au point l'imprimerie à caractères mobiles en Europe ?", "Sa grande Bible compte 42 lignes par page."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1522,
      "roundAnswer": "MONTGOLFIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MONT"},
        {"displayOrder": 1, "syllab": "GOL"},
        {"displayOrder": 2, "syllab": "FIER"}
      ],
      "roundTips": "Les premiers passagers furent un mouton, un coq et un canard, à Versailles.",
      "roundListIndices": ["Quel nom portaient les frères papetiers d'Annonay qui firent voler le premier ballon à air chaud ?", "Leur démonstration publique eut lieu en juin 1783."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1523,
      "roundAnswer": "BRAILLE",
      "roundRings": [{"displayOrder": 0, "syllab": "BRAIL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Il mit au point son système à 15 ans, en le tirant d'un code militaire de nuit.",
      "roundListIndices": ["Quel jeune Français devenu aveugle inventa l'écriture en points en relief ?", "Il avait perdu la vue à trois ans, dans l'atelier de son père bourrelier."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1524,
      "roundAnswer": "DAGUERRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DA"},
        {"displayOrder": 1, "syllab": "GUER"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le temps de pose de ses premières plaques de cuivre argenté durait plusieurs minutes.",
      "roundListIndices": ["Quel inventeur a donné son nom à l'un des premiers procédés photographiques, en 1839 ?", "Il avait travaillé avec Nicéphore Niépce."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1525,
      "roundAnswer": "ÉDISON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "SON"}
      ],
      "roundTips": "Son laboratoire de Menlo Park a été surnommé la « fabrique d'inventions ».",
      "roundListIndices": ["Quel inventeur américain a mis au point le phonographe et une ampoule électrique durable ?", "On lui attribue plus de mille brevets."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1526,
      "roundAnswer": "MARCONI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "NI"}
      ],
      "roundTips": "En 1901, il capta à Terre-Neuve un signal envoyé de Cornouailles, à travers l'Atlantique.",
      "roundListIndices": ["Quel Italien fut l'un des pionniers de la télégraphie sans fil ?", "Il reçut le prix Nobel de physique en 1909."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1527,
      "roundAnswer": "NOBEL",
      "roundRings": [{"displayOrder": 0, "syllab": "NO"}, {"displayOrder": 1, "syllab": "BEL"}],
      "roundTips": "Un journal annonça par erreur sa mort en le traitant de « marchand de la mort » ; cela l'aurait poussé à changer son testament.",
      "roundListIndices": ["Quel chimiste suédois, inventeur de la dynamite, a légué sa fortune à des prix annuels ?", "Ses prix sont remis chaque 10 décembre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1528,
      "roundAnswer": "DARWIN",
      "roundRings": [{"displayOrder": 0, "syllab": "DAR"}, {"displayOrder": 1, "syllab": "WIN"}],
      "roundTips": "Son livre « De l'origine des espèces » parut en 1859 et fut épuisé dès le premier jour.",
      "roundListIndices": ["Quel naturaliste anglais a exposé la théorie de l'évolution par la sélection naturelle ?", "Les pinsons des îles Galápagos l'ont inspiré."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1529,
      "roundAnswer": "MENDEL",
      "roundRings": [{"displayOrder": 0, "syllab": "MEN"}, {"displayOrder": 1, "syllab": "DEL"}],
      "roundTips": "Ses travaux, publiés en 1866, sont passés presque inaperçus jusqu'en 1900.",
      "roundListIndices": ["Quel moine autrichien a découvert les lois de l'hérédité en croisant des petits pois ?", "Il vivait au monastère de Brno."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1530,
      "roundAnswer": "FARADAY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "DAY"}
      ],
      "roundTips": "Fils d'un forgeron, il avait commencé comme apprenti relieur.",
      "roundListIndices": ["Quel savant anglais a découvert l'induction électromagnétique en 1831 ?", "Une cage métallique qui protège des charges électriques porte son nom."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1531,
      "roundAnswer": "HAUSSMANN",
      "roundRings": [{"displayOrder": 0, "syllab": "HAUSS"}, {"displayOrder": 1, "syllab": "MANN"}],
      "roundTips": "Ses travaux ont fait disparaître une grande partie des ruelles médiévales de l'île de la Cité.",
      "roundListIndices": ["Quel préfet de la Seine a transformé Paris sous le Second Empire ?", "On lui doit les grands boulevards et leurs immeubles de pierre de taille."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1532,
      "roundAnswer": "PASCAL",
      "roundRings": [{"displayOrder": 0, "syllab": "PAS"}, {"displayOrder": 1, "syllab": "CAL"}],
      "roundTips": "Une unité de pression porte aujourd'hui son nom.",
      "roundListIndices": ["Quel savant du XVIIe siècle inventa, à dix-neuf ans, une machine à calculer pour aider son père ?", "Ses « Pensées » furent publiées après sa mort."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1533,
      "roundAnswer": "CHAMPOLLION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAM"},
        {"displayOrder": 1, "syllab": "POL"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "ON"}
      ],
      "roundTips": "Il annonça sa découverte en 1822, dans une lettre adressée à l'Académie.",
      "roundListIndices": ["Qui a déchiffré les hiéroglyphes égyptiens grâce à la pierre de Rosette ?", "Il était né à Figeac, dans le Lot."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1534,
      "roundAnswer": "BYZANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BY"},
        {"displayOrder": 1, "syllab": "ZAN"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "« C'est Byzance ! » se dit encore d'un luxe inouï.",
      "roundListIndices": ["Quel était le nom de Constantinople avant que l'empereur Constantin ne la refonde en 330 ?", "Son nom désigne aussi, par extension, l'Empire romain d'Orient."],
      "difficulty": 4
    },
    {
      "id": 1535,
      "roundAnswer": "RAVENNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "VEN"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Dante y est enterré, et Florence réclame toujours ses restes.",
      "roundListIndices": ["Quelle ville d'Italie est célèbre pour les mosaïques de Justinien et de Théodora ?", "Elle fut la dernière capitale de l'Empire romain d'Occident."],
      "difficulty": 4
    },
    {
      "id": 1536,
      "roundAnswer": "POITIERS",
      "roundRings": [{"displayOrder": 0, "syllab": "POI"}, {"displayOrder": 1, "syllab": "TIERS"}],
      "roundTips": "Le Futuroscope, parc consacré à l'image, a ouvert tout près en 1987.",
      "roundListIndices": ["Près de quelle ville Charles Martel arrêta-t-il une armée omeyyade en 732 ?", "Le roi Jean le Bon y fut fait prisonnier par les Anglais en 1356."],
      "difficulty": 4
    },
    {
      "id": 1537,
      "roundAnswer": "MARIGNAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "GNAN"}
      ],
      "roundTips": "La bataille opposait l'armée française aux mercenaires suisses du duc de Milan.",
      "roundListIndices": ["Quelle victoire de François Ier, en 1515, est la date la plus connue de l'histoire de France ?", "Le roi y aurait été fait chevalier par Bayard."],
      "difficulty": 4
    },
    {
      "id": 1538,
      "roundAnswer": "VALMY",
      "roundRings": [{"displayOrder": 0, "syllab": "VAL"}, {"displayOrder": 1, "syllab": "MY"}],
      "roundTips": "Le lendemain, la Convention abolissait la royauté.",
      "roundListIndices": ["Quelle canonnade de septembre 1792 arrêta les armées prussiennes en Champagne ?", "Goethe, présent, y vit le début d'une nouvelle époque."],
      "difficulty": 4
    },
    {
      "id": 1539,
      "roundAnswer": "SOLFÉRINO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SOL"},
        {"displayOrder": 1, "syllab": "FÉ"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "NO"}
      ],
      "roundTips": "Dunant raconta l'horreur des blessés abandonnés dans « Un souvenir de Solférino », en 1862.",
      "roundListIndices": ["Quelle bataille de 1859 inspira à Henri Dunant l'idée de la Croix-Rouge ?", "Napoléon III y combattit l'Autriche aux côtés du Piémont."],
      "difficulty": 4
    },
    {
      "id": 1540,
      "roundAnswer": "SEDAN",
      "roundRings": [{"displayOrder": 0, "syllab": "SE"}, {"displayOrder": 1, "syllab": "DAN"}],
      "roundTips": "Deux jours plus tard, la République était proclamée à Paris.",
      "roundListIndices": ["Dans quelle ville des Ardennes Napoléon III capitula-t-il en septembre 1870 ?", "Son château fort passe pour l'un des plus vastes d'Europe."],
      "difficulty": 4
    },
    {
      "id": 1541,
      "roundAnswer": "FACHODA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "CHO"},
        {"displayOrder": 2, "syllab": "DA"}
      ],
      "roundTips": "La crise se régla par la diplomatie et ouvrit la voie à l'Entente cordiale de 1904.",
      "roundListIndices": ["Quel poste du Soudan fut en 1898 le théâtre d'une crise entre la France et le Royaume-Uni ?", "Le commandant Marchand dut s'en retirer."],
      "difficulty": 4
    },
    {
      "id": 1542,
      "roundAnswer": "LÉPANTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LÉ"},
        {"displayOrder": 1, "syllab": "PAN"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Ce fut l'une des dernières grandes batailles de galères à rames.",
      "roundListIndices": ["Quelle bataille navale de 1571 vit la Sainte Ligue vaincre la flotte ottomane ?", "Cervantès y fut blessé."],
      "difficulty": 4
    },
    {
      "id": 1543,
      "roundAnswer": "NAVARIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NA"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Ce fut la dernière grande bataille livrée par des voiliers.",
      "roundListIndices": ["Quelle bataille de 1827, livrée en mer, aida la Grèce à conquérir son indépendance ?", "Les flottes française, anglaise et russe y détruisirent la flotte turco-égyptienne."],
      "difficulty": 4
    },
    {
      "id": 1544,
      "roundAnswer": "CANOSSA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "NOS"},
        {"displayOrder": 2, "syllab": "SA"}
      ],
      "roundTips": "Le pape Grégoire VII l'avait excommunié lors de la querelle des Investitures.",
      "roundListIndices": ["Où l'empereur Henri IV dut-il attendre trois jours dans la neige le pardon du pape, en 1077 ?", "« Aller à … » signifie s'humilier devant un adversaire."],
      "difficulty": 4
    },
    {
      "id": 1545,
      "roundAnswer": "RUBICON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RU"},
        {"displayOrder": 1, "syllab": "BI"},
        {"displayOrder": 2, "syllab": "CON"}
      ],
      "roundTips": "Il aurait dit alors : « Le sort en est jeté. »",
      "roundListIndices": ["Quelle rivière César franchit-il avec ses légions en 49 avant notre ère, déclenchant la guerre civile ?", "La franchir en armes était interdit à un général revenant de Gaule."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1546,
      "roundAnswer": "ALÉSIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "SIA"}
      ],
      "roundTips": "Son emplacement le plus probable se trouve à Alise-Sainte-Reine, en Côte-d'Or.",
      "roundListIndices": ["Quelle place forte gauloise César assiégea-t-il en 52 avant notre ère ?", "Vercingétorix s'y rendit après un long siège."],
      "difficulty": 4
    },
    {
      "id": 1547,
      "roundAnswer": "GERGOVIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GER"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "VIE"}
      ],
      "roundTips": "Ce fut l'un des rares revers de César pendant la guerre des Gaules.",
      "roundListIndices": ["Près de quelle place forte arverne Vercingétorix battit-il César en 52 avant notre ère ?", "Elle dominait la plaine, non loin de l'actuelle Clermont-Ferrand."],
      "difficulty": 4
    },
    {
      "id": 1548,
      "roundAnswer": "CARNAC",
      "roundRings": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "NAC"}],
      "roundTips": "La légende y voit des soldats romains changés en pierre par saint Cornély.",
      "roundListIndices": ["Quel village du Morbihan possède près de 3 000 menhirs alignés ?", "Ces alignements ont été dressés au Néolithique."],
      "difficulty": 4
    },
    {
      "id": 1549,
      "roundAnswer": "MYCÈNES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MY"},
        {"displayOrder": 1, "syllab": "CÈ"},
        {"displayOrder": 2, "syllab": "NES"}
      ],
      "roundTips": "Heinrich Schliemann y découvrit en 1876 un masque d'or qu'il crut, à tort, être celui d'Agamemnon.",
      "roundListIndices": ["Quelle cité grecque de l'âge du bronze avait pour roi Agamemnon ?", "Sa porte est surmontée de deux lionnes sculptées."],
      "difficulty": 4
    },
    {
      "id": 1550,
      "roundAnswer": "PERSÉPOLIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PER"},
        {"displayOrder": 1, "syllab": "SÉ"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "LIS"}
      ],
      "roundTips": "Ses escaliers montrent en bas-relief les peuples de l'empire apportant leurs tributs.",
      "roundListIndices": ["Quelle capitale de l'Empire achéménide Alexandre le Grand incendia-t-il en 330 avant notre ère ?", "Darius Ier en avait lancé la construction."],
      "difficulty": 4
    },
    {
      "id": 1551,
      "roundAnswer": "BABYLONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "BY"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Nabuchodonosor II en fit l'une des plus grandes villes du monde antique.",
      "roundListIndices": ["Quelle cité de Mésopotamie était célèbre pour ses jardins suspendus ?", "Sa porte d'Ishtar, aux briques bleues, est exposée à Berlin."],
      "difficulty": 4
    },
    {
      "id": 1552,
      "roundAnswer": "NINIVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NI"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Ses tablettes d'argile ont conservé une version de l'épopée de Gilgamesh.",
      "roundListIndices": ["Quelle capitale assyrienne abritait la bibliothèque d'Assurbanipal ?", "Ses ruines font face à Mossoul, sur le Tigre."],
      "difficulty": 4
    },
    {
      "id": 1553,
      "roundAnswer": "SUMER",
      "roundRings": [{"displayOrder": 0, "syllab": "SU"}, {"displayOrder": 1, "syllab": "MER"}],
      "roundTips": "Ses scribes écrivaient en pressant un roseau taillé dans l'argile fraîche.",
      "roundListIndices": ["Quelle civilisation du sud de la Mésopotamie inventa l'une des premières écritures, vers 3300 avant notre ère ?", "Ses villes s'appelaient Ur, Uruk ou Lagash."],
      "difficulty": 4
    },
    {
      "id": 1554,
      "roundAnswer": "HITTITES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HIT"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "TES"}
      ],
      "roundTips": "Le traité de paix qu'ils signèrent ensuite avec l'Égypte est l'un des plus anciens connus.",
      "roundListIndices": ["Quel peuple d'Anatolie affronta les Égyptiens de Ramsès II à Qadesh ?", "Leur capitale s'appelait Hattousa."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1555,
      "roundAnswer": "ÉTRUSQUES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TRUS"},
        {"displayOrder": 2, "syllab": "QUES"}
      ],
      "roundTips": "Ils ont donné leur nom à la Toscane.",
      "roundListIndices": ["Quel peuple d'Italie centrale précéda la puissance de Rome et lui donna plusieurs rois ?", "Ils ont laissé des tombes peintes à Tarquinia."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1556,
      "roundAnswer": "PHÉNICIENS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHÉ"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "CIENS"}
      ],
      "roundTips": "Ils tiraient d'un coquillage, le murex, une teinture pourpre très précieuse.",
      "roundListIndices": ["Quel peuple de navigateurs du Levant a fondé Carthage ?", "Leur alphabet est l'ancêtre du grec et du latin."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1557,
      "roundAnswer": "OLMÈQUES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OL"},
        {"displayOrder": 1, "syllab": "MÈ"},
        {"displayOrder": 2, "syllab": "QUES"}
      ],
      "roundTips": "Certaines de ces têtes pèsent plus de vingt tonnes.",
      "roundListIndices": ["Quelle civilisation du golfe du Mexique sculpta des têtes colossales de basalte ?", "On la considère comme la « civilisation mère » de la Mésoamérique."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1558,
      "roundAnswer": "PALATIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "TIN"}
      ],
      "roundTips": "Le mot « palais » vient de son nom.",
      "roundListIndices": ["Sur quelle colline de Rome, selon la légende, Romulus fonda-t-il la ville ?", "Les empereurs y bâtirent leurs demeures."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1559,
      "roundAnswer": "FORUM",
      "roundRings": [{"displayOrder": 0, "syllab": "FO"}, {"displayOrder": 1, "syllab": "RUM"}],
      "roundTips": "On y trouvait les temples, la curie du Sénat et les tribunes des orateurs.",
      "roundListIndices": ["Comment appelait-on la grande place publique d'une ville romaine ?", "Celui de Rome s'étend entre le Capitole et le Palatin."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1560,
      "roundAnswer": "AQUEDUC",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "DUC"}
      ],
      "roundTips": "Celui de Nîmes descendait de seulement 12 mètres sur 50 kilomètres.",
      "roundListIndices": ["Comment appelle-t-on un ouvrage qui amène l'eau d'une source à une ville ?", "Le pont du Gard en est la partie la plus célèbre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1561,
      "roundAnswer": "CATAPULTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "PUL"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Sur un porte-avions, on appelle encore ainsi le dispositif qui lance les avions au décollage.",
      "roundListIndices": ["Quelle machine de guerre antique lançait des projectiles grâce à la torsion de cordes ?", "Archimède en fit construire pour défendre Syracuse."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1562,
      "roundAnswer": "TRIRÈME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "RÈ"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Son éperon de bronze, à la proue, servait à éventrer les navires ennemis.",
      "roundListIndices": ["Comment appelait-on le navire de guerre grec à trois rangs de rameurs ?", "Les Athéniens en avaient près de deux cents à Salamine."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1563,
      "roundAnswer": "HOPLITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HO"},
        {"displayOrder": 1, "syllab": "PLI"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Son nom viendrait de son grand bouclier rond, l'hoplon.",
      "roundListIndices": ["Comment appelait-on le fantassin lourd des cités grecques ?", "Il combattait en phalange, bouclier contre bouclier."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1564,
      "roundAnswer": "SATRAPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "PE"}
      ],
      "roundTips": "L'empire de Darius Ier en comptait une vingtaine.",
      "roundListIndices": ["Comment appelait-on le gouverneur d'une province de l'Empire perse ?", "Le mot désigne aujourd'hui un homme puissant qui vit dans le luxe."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1565,
      "roundAnswer": "TÉTRARCHIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TÉ"},
        {"displayOrder": 1, "syllab": "TRAR"},
        {"displayOrder": 2, "syllab": "CHIE"}
      ],
      "roundTips": "Un groupe de porphyre les représentant est encastré dans un angle de la basilique Saint-Marc de Venise.",
      "roundListIndices": ["Comment appelle-t-on le partage du pouvoir impérial entre quatre empereurs, instauré par Dioclétien ?", "Deux Augustes et deux Césars s'y partageaient l'empire."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1566,
      "roundAnswer": "CAPÉTIENS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "PÉ"},
        {"displayOrder": 2, "syllab": "TIENS"}
      ],
      "roundTips": "Ses branches, Valois puis Bourbons, ont régné sur la France jusqu'en 1848.",
      "roundListIndices": ["Quelle dynastie fut fondée en 987 par l'élection d'Hugues ?", "Elle tient son nom du surnom de son fondateur."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1567,
      "roundAnswer": "MÉROVINGIENS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "VIN"},
        {"displayOrder": 3, "syllab": "GIENS"}
      ],
      "roundTips": "La dynastie tire son nom d'un ancêtre légendaire, Mérovée.",
      "roundListIndices": ["Quelle dynastie de rois francs compte Clovis et Dagobert ?", "Les derniers furent surnommés les rois fainéants."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1568,
      "roundAnswer": "BAYARD",
      "roundRings": [{"displayOrder": 0, "syllab": "BA"}, {"displayOrder": 1, "syllab": "YARD"}],
      "roundTips": "Il était originaire du Dauphiné.",
      "roundListIndices": ["Quel chevalier fut surnommé « le chevalier sans peur et sans reproche » ?", "Il mourut en 1524, blessé par une arquebuse."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1569,
      "roundAnswer": "SULLY",
      "roundRings": [{"displayOrder": 0, "syllab": "SUL"}, {"displayOrder": 1, "syllab": "LY"}],
      "roundTips": "Il était protestant, comme l'avait été le roi avant sa conversion.",
      "roundListIndices": ["Quel ministre d'Henri IV disait que « labourage et pâturage » étaient les deux mamelles de la France ?", "Il remit de l'ordre dans les finances du royaume."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1570,
      "roundAnswer": "MAZARIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "ZA"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Sa bibliothèque, léguée au collège des Quatre-Nations, est la plus ancienne bibliothèque publique de France.",
      "roundListIndices": ["Quel cardinal d'origine italienne gouverna la France pendant l'enfance de Louis XIV ?", "Il affronta la Fronde, révolte des princes et du Parlement."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1571,
      "roundAnswer": "FOUQUET",
      "roundRings": [{"displayOrder": 0, "syllab": "FOU"}, {"displayOrder": 1, "syllab": "QUET"}],
      "roundTips": "Il finit ses jours emprisonné dans la forteresse de Pignerol.",
      "roundListIndices": ["Quel surintendant des Finances fut arrêté en 1661, peu après une fête fastueuse à Vaux-le-Vicomte ?", "D'Artagnan lui-même l'arrêta à Nantes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1572,
      "roundAnswer": "TURGOT",
      "roundRings": [{"displayOrder": 0, "syllab": "TUR"}, {"displayOrder": 1, "syllab": "GOT"}],
      "roundTips": "Il avait été intendant du Limousin, où il fit cultiver la pomme de terre.",
      "roundListIndices": ["Quel contrôleur général des Finances de Louis XVI tenta de supprimer les corvées et les corporations ?", "Il fut renvoyé en 1776 sous la pression des privilégiés."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1573,
      "roundAnswer": "NECKER",
      "roundRings": [{"displayOrder": 0, "syllab": "NEC"}, {"displayOrder": 1, "syllab": "KER"}],
      "roundTips": "Il était banquier à Genève avant de servir le roi de France.",
      "roundListIndices": ["Quel ministre des Finances, renvoyé le 11 juillet 1789, fut rappelé après la prise de la Bastille ?", "Sa fille devint l'écrivaine Madame de Staël."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1574,
      "roundAnswer": "DANTON",
      "roundRings": [{"displayOrder": 0, "syllab": "DAN"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "Il aurait dit au bourreau : « Tu montreras ma tête au peuple, elle en vaut la peine. »",
      "roundListIndices": ["Quel révolutionnaire lança « De l'audace, encore de l'audace, toujours de l'audace » ?", "Il fut guillotiné en 1794 sur ordre du Comité de salut public."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1575,
      "roundAnswer": "MARAT",
      "roundRings": [{"displayOrder": 0, "syllab": "MA"}, {"displayOrder": 1, "syllab": "RAT"}],
      "roundTips": "Le peintre David a fait de sa mort un célèbre tableau.",
      "roundListIndices": ["Quel révolutionnaire fut poignardé dans sa baignoire par Charlotte Corday ?", "Il publiait le journal « L'Ami du peuple »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1576,
      "roundAnswer": "CONDORCET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "DOR"},
        {"displayOrder": 2, "syllab": "CET"}
      ],
      "roundTips": "Proscrit sous la Terreur, il mourut en prison en 1794.",
      "roundListIndices": ["Quel philosophe des Lumières proposa dès 1790 le droit de vote des femmes ?", "Il rédigea un plan d'instruction publique pour la Législative."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1577,
      "roundAnswer": "TALMA",
      "roundRings": [{"displayOrder": 0, "syllab": "TAL"}, {"displayOrder": 1, "syllab": "MA"}],
      "roundTips": "Il aurait donné des leçons de maintien à l'empereur.",
      "roundListIndices": ["Quel tragédien fut l'acteur préféré de Napoléon ?", "Il joua à la Comédie-Française en costume antique, et non en perruque."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1578,
      "roundAnswer": "OSMOSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OS"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Au figuré, elle désigne une influence réciproque entre deux personnes ou deux cultures.",
      "roundListIndices": ["Comment appelle-t-on le passage de l'eau à travers une membrane, du milieu le moins salé vers le plus salé ?", "Elle explique pourquoi une salade assaisonnée trop tôt ramollit."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1579,
      "roundAnswer": "CATALYSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "LY"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Dans notre corps, les enzymes la réalisent sans cesse.",
      "roundListIndices": ["Comment appelle-t-on l'accélération d'une réaction chimique par une substance qui n'est pas consommée ?", "Dans le pot d'échappement, du platine la réalise."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1580,
      "roundAnswer": "ISOBARE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "BA"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Son nom vient du grec « isos », égal, et « baros », la pesanteur.",
      "roundListIndices": ["Sur une carte météo, comment appelle-t-on la ligne qui relie les points de même pression ?", "Plus elles sont serrées, plus le vent souffle fort."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1581,
      "roundAnswer": "ALBÉDO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "BÉ"},
        {"displayOrder": 2, "syllab": "DO"}
      ],
      "roundTips": "En fondant, la banquise fait baisser celui de la Terre, ce qui accélère le réchauffement.",
      "roundListIndices": ["Comment appelle-t-on la part de lumière solaire qu'une surface renvoie ?", "Celui de la neige fraîche dépasse 80 %."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1582,
      "roundAnswer": "PÉRIHÉLIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "HÉ"},
        {"displayOrder": 3, "syllab": "LIE"}
      ],
      "roundTips": "Son contraire, le point le plus éloigné, s'appelle l'aphélie.",
      "roundListIndices": ["Comment appelle-t-on le point de l'orbite d'une planète le plus proche du Soleil ?", "La Terre y passe début janvier, en plein hiver boréal."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1583,
      "roundAnswer": "PARALLAXE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RAL"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "XE"}
      ],
      "roundTips": "Friedrich Bessel la mesura le premier pour une étoile en 1838.",
      "roundListIndices": ["Comment appelle-t-on le décalage apparent d'un objet quand on change de point de vue ?", "Les astronomes s'en servent pour mesurer la distance des étoiles proches."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1584,
      "roundAnswer": "QUASAR",
      "roundRings": [{"displayOrder": 0, "syllab": "QUA"}, {"displayOrder": 1, "syllab": "SAR"}],
      "roundTips": "Certains brillent plus que toutes les étoiles de leur galaxie réunies.",
      "roundListIndices": ["Comment appelle-t-on le noyau très lumineux d'une galaxie lointaine, alimenté par un trou noir géant ?", "Son nom abrège une expression anglaise : une source radio qui ressemble à une étoile."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1585,
      "roundAnswer": "PULSAR",
      "roundRings": [{"displayOrder": 0, "syllab": "PUL"}, {"displayOrder": 1, "syllab": "SAR"}],
      "roundTips": "Certains tournent sur eux-mêmes plusieurs centaines de fois par seconde.",
      "roundListIndices": ["Comment appelle-t-on une étoile à neutrons qui émet des éclats réguliers en tournant sur elle-même ?", "Jocelyn Bell le découvrit en 1967."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1586,
      "roundAnswer": "NEUTRINO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NEU"},
        {"displayOrder": 1, "syllab": "TRI"},
        {"displayOrder": 2, "syllab": "NO"}
      ],
      "roundTips": "Des milliards d'entre eux, venus du Soleil, traversent chaque seconde le bout de notre doigt.",
      "roundListIndices": ["Quelle particule presque sans masse traverse la Terre sans presque jamais rien heurter ?", "Wolfgang Pauli en supposa l'existence en 1930."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1587,
      "roundAnswer": "PHOTON",
      "roundRings": [{"displayOrder": 0, "syllab": "PHO"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "Il n'a pas de masse et voyage à près de 300 000 km par seconde dans le vide.",
      "roundListIndices": ["Comment appelle-t-on la particule de lumière ?", "Einstein en expliqua l'existence en 1905, en étudiant la lumière qui arrache des électrons aux métaux."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1588,
      "roundAnswer": "ENZYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "ZY"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Le mot vient du grec et signifie « dans le levain ».",
      "roundListIndices": ["Comment appelle-t-on une protéine qui accélère une réaction chimique dans un être vivant ?", "La salive en contient une qui commence à digérer l'amidon."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1589,
      "roundAnswer": "ANTICORPS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CORPS"}
      ],
      "roundTips": "La forme en Y de chacun lui permet de saisir deux microbes à la fois.",
      "roundListIndices": ["Comment appelle-t-on la protéine fabriquée par le corps pour neutraliser un microbe précis ?", "Les globules blancs appelés lymphocytes B les produisent."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1590,
      "roundAnswer": "INSULINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Elle a été isolée en 1921 au Canada par Frederick Banting et Charles Best.",
      "roundListIndices": ["Quelle hormone, fabriquée par le pancréas, fait baisser le sucre dans le sang ?", "Son manque provoque le diabète de type 1."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1591,
      "roundAnswer": "CORTEX",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "TEX"}],
      "roundTips": "Déplié, il couvrirait à peu près la surface d'une page de journal.",
      "roundListIndices": ["Comment appelle-t-on la couche externe et plissée du cerveau ?", "On l'appelle aussi la matière grise."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1592,
      "roundAnswer": "HIPPOCAMPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HIP"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "CAM"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Son nom grec associe le cheval à un monstre marin.",
      "roundListIndices": ["Quel petit poisson nage debout, et dont c'est le mâle qui porte les œufs ?", "Une partie du cerveau, liée à la mémoire, porte le même nom."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1593,
      "roundAnswer": "AXOLOTL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "XO"},
        {"displayOrder": 2, "syllab": "LOTL"}
      ],
      "roundTips": "Il ne vit plus à l'état sauvage que dans les canaux de Xochimilco, près de Mexico.",
      "roundListIndices": ["Quel amphibien du Mexique garde toute sa vie ses branchies de larve ?", "Il peut faire repousser une patte coupée."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1594,
      "roundAnswer": "OKAPI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "KA"},
        {"displayOrder": 2, "syllab": "PI"}
      ],
      "roundTips": "Sa langue, longue d'une trentaine de centimètres, lui permet de se nettoyer les oreilles.",
      "roundListIndices": ["Quel mammifère du Congo, aux pattes rayées comme un zèbre, est le seul cousin vivant de la girafe ?", "Les Européens ne l'ont découvert qu'en 1901."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1595,
      "roundAnswer": "TAPIR",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "PIR"}],
      "roundTips": "Il est plus proche du cheval et du rhinocéros que du cochon.",
      "roundListIndices": ["Quel mammifère au nez en petite trompe vit en Amérique du Sud et en Asie du Sud-Est ?", "Ses petits ont un pelage rayé et tacheté, comme une pastèque."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1596,
      "roundAnswer": "CASOAR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "AR"}
      ],
      "roundTips": "Il avale des fruits entiers et disperse leurs graines dans la forêt.",
      "roundListIndices": ["Quel grand oiseau coureur de Nouvelle-Guinée porte un casque sur la tête ?", "Ses pattes armées d'un long ongle en font un oiseau dangereux."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1597,
      "roundAnswer": "NAUTILE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NAU"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Il règle sa flottaison en remplissant ses loges de gaz ou de liquide.",
      "roundListIndices": ["Quel mollusque marin vit dans une coquille spiralée divisée en loges ?", "Jules Verne a donné son nom latin au sous-marin du capitaine Nemo."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1598,
      "roundAnswer": "LIMULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LI"},
        {"displayOrder": 1, "syllab": "MU"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Son sang sert à vérifier que les vaccins et les médicaments injectables ne sont pas contaminés.",
      "roundListIndices": ["Quel animal marin au sang bleu, en forme de fer à cheval, existe depuis plus de 400 millions d'années ?", "Malgré son surnom de crabe, elle est plus proche des araignées."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1599,
      "roundAnswer": "USUFRUIT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "U"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "FRUIT"}
      ],
      "roundTips": "Il est souvent donné au conjoint survivant, les enfants recevant la nue-propriété.",
      "roundListIndices": ["Comment appelle-t-on en droit le droit d'utiliser un bien et d'en percevoir les revenus sans en être propriétaire ?", "Son titulaire peut habiter la maison ou la louer, mais pas la vendre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1600,
      "roundAnswer": "JURISPRUDENCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JU"},
        {"displayOrder": 1, "syllab": "RIS"},
        {"displayOrder": 2, "syllab": "PRU"},
        {"displayOrder": 3, "syllab": "DEN"},
        {"displayOrder": 4, "syllab": "CE"}
      ],
      "roundTips": "Elle comble les silences de la loi quand un texte ne prévoit pas un cas.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble des décisions des tribunaux qui font autorité sur une question de droit ?", "Les avocats la citent pour appuyer leurs plaidoiries."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1601,
      "roundAnswer": "PLÉBISCITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PLÉ"},
        {"displayOrder": 1, "syllab": "BIS"},
        {"displayOrder": 2, "syllab": "CI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Dans la Rome antique, la plèbe votait ainsi ses propres lois.",
      "roundListIndices": ["Comment appelle-t-on un vote où le peuple approuve ou rejette la personne ou la politique d'un dirigeant ?", "Napoléon III y eut recours à plusieurs reprises."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1602,
      "roundAnswer": "QUINQUENNAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "QUIN"},
        {"displayOrder": 1, "syllab": "QUEN"},
        {"displayOrder": 2, "syllab": "NAT"}
      ],
      "roundTips": "Le référendum qui l'a adopté a connu une abstention de près de 70 %.",
      "roundListIndices": ["Comment appelle-t-on un mandat de cinq ans ?", "Il a remplacé le septennat pour le président français en 2000."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1603,
      "roundAnswer": "BICAMÉRISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "MÉ"},
        {"displayOrder": 3, "syllab": "RIS"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Au Royaume-Uni, il réunit la Chambre des communes et la Chambre des lords.",
      "roundListIndices": ["Comment appelle-t-on l'organisation d'un parlement en deux chambres ?", "En France, l'Assemblée nationale et le Sénat le forment."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1604,
      "roundAnswer": "OLIGARCHIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "GAR"},
        {"displayOrder": 3, "syllab": "CHIE"}
      ],
      "roundTips": "Le mot vient du grec « oligos », peu nombreux, et « arkhê », le commandement.",
      "roundListIndices": ["Comment appelle-t-on un régime où le pouvoir appartient à un petit groupe de personnes ?", "Sparte en fut souvent citée comme exemple."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1605,
      "roundAnswer": "PALINODIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NO"},
        {"displayOrder": 3, "syllab": "DIE"}
      ],
      "roundTips": "Le poète Stésichore en écrivit une célèbre pour s'excuser d'avoir médit d'Hélène.",
      "roundListIndices": ["Comment appelle-t-on un changement complet d'opinion, souvent pour de mauvaises raisons ?", "Le mot désignait à l'origine un poème où l'auteur désavouait ce qu'il avait écrit."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1606,
      "roundAnswer": "SYLLEPSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SYL"},
        {"displayOrder": 1, "syllab": "LEP"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Racine l'emploie avec « brûlé de plus de feux que je n'en allumai » : les feux de Troie et ceux de l'amour.",
      "roundListIndices": ["Comment appelle-t-on la figure qui emploie un mot à la fois au sens propre et au sens figuré ?", "« Il prit son chapeau et la porte » en est une variante célèbre, le zeugme."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1607,
      "roundAnswer": "ANACOLUTHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "LU"},
        {"displayOrder": 4, "syllab": "THE"}
      ],
      "roundTips": "Le capitaine Haddock en a fait une insulte parmi ses jurons.",
      "roundListIndices": ["Comment appelle-t-on une rupture dans la construction d'une phrase ?", "« Le nez de Cléopâtre, s'il eût été plus court, la face de la terre aurait changé » en est un exemple chez Pascal."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1608,
      "roundAnswer": "CHIASME",
      "roundRings": [{"displayOrder": 0, "syllab": "CHIAS"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Son nom vient de la lettre grecque khi, qui s'écrit comme un X.",
      "roundListIndices": ["Comment appelle-t-on la figure qui croise deux groupes de mots selon le schéma AB-BA ?", "« Il faut manger pour vivre et non vivre pour manger » en est un."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1609,
      "roundAnswer": "HYPALLAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HY"},
        {"displayOrder": 1, "syllab": "PAL"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Le comptoir n'est pas avide : c'est le marchand, chez Victor Hugo.",
      "roundListIndices": ["Comment appelle-t-on la figure qui attribue à un mot ce qui revient logiquement à un autre, comme « ce marchand accoudé sur son comptoir avide » ?", "Virgile fait marcher des ombres « obscures sous la nuit solitaire »."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1610,
      "roundAnswer": "APOCOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Sa sœur, l'aphérèse, retranche au contraire le début du mot, comme « bus » pour autobus.",
      "roundListIndices": ["Comment appelle-t-on la chute de la fin d'un mot, comme « ciné » pour cinéma ?", "« Prof » et « métro » sont nés de la même façon."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1611,
      "roundAnswer": "PLÉONASME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PLÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "NAS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Employé exprès, il peut renforcer une idée : « je l'ai vu de mes propres yeux ».",
      "roundListIndices": ["Comment appelle-t-on la répétition inutile d'une idée, comme « monter en haut » ?", "« Au jour d'aujourd'hui » en est un exemple doublé."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1612,
      "roundAnswer": "AUTARCIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AU"},
        {"displayOrder": 1, "syllab": "TAR"},
        {"displayOrder": 2, "syllab": "CIE"}
      ],
      "roundTips": "Le mot vient du grec et signifie « qui se suffit à soi-même ».",
      "roundListIndices": ["Comment appelle-t-on la situation d'un pays qui vit de ses seules ressources, sans échanges ?", "L'Albanie d'Enver Hoxha s'en approcha."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1613,
      "roundAnswer": "DÉFLATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DÉ"},
        {"displayOrder": 1, "syllab": "FLA"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Elle pousse les consommateurs à attendre, ce qui freine l'économie.",
      "roundListIndices": ["Comment appelle-t-on la baisse générale et durable des prix ?", "Le Japon en a souffert pendant les années 1990 et 2000."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1614,
      "roundAnswer": "MONOPOLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "En France, celui de l'État sur le tabac a été créé par Colbert en 1674.",
      "roundListIndices": ["Comment appelle-t-on la situation d'une entreprise qui est seule à vendre un produit ?", "Un jeu de plateau à billets de banque en porte presque le nom."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1615,
      "roundAnswer": "MERCANTILISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MER"},
        {"displayOrder": 1, "syllab": "CAN"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "LIS"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Il a conduit à créer des manufactures royales, comme celle des Gobelins.",
      "roundListIndices": ["Quelle doctrine économique du XVIIe siècle voulait enrichir l'État en accumulant l'or et en exportant plus qu'on n'importe ?", "Colbert en fut le grand artisan en France."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1616,
      "roundAnswer": "PHYSIOCRATES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHY"},
        {"displayOrder": 1, "syllab": "SIO"},
        {"displayOrder": 2, "syllab": "CRA"},
        {"displayOrder": 3, "syllab": "TES"}
      ],
      "roundTips": "On leur associe la formule « laissez faire, laissez passer », due à Vincent de Gournay.",
      "roundListIndices": ["Comment appelait-on les économistes du XVIIIe siècle pour qui la terre était la seule source de richesse ?", "François Quesnay, médecin de Louis XV, fut leur chef de file."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1617,
      "roundAnswer": "ANTILOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Ses cornes, contrairement aux bois du cerf, ne tombent jamais.",
      "roundListIndices": ["Comment appelle-t-on ces ruminants élancés et rapides de la savane, comme la gazelle ou l'impala ?", "Le guépard en fait souvent sa proie."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1618,
      "roundAnswer": "GUÉPARD",
      "roundRings": [{"displayOrder": 0, "syllab": "GUÉ"}, {"displayOrder": 1, "syllab": "PARD"}],
      "roundTips": "Contrairement aux autres félins, il ne rentre pas complètement ses griffes.",
      "roundListIndices": ["Quel félin est l'animal terrestre le plus rapide du monde ?", "Il peut dépasser 100 km/h sur quelques centaines de mètres."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1619,
      "roundAnswer": "RHINOCÉROS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RHI"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "CÉ"},
        {"displayOrder": 3, "syllab": "ROS"}
      ],
      "roundTips": "Malgré sa masse, il peut courir à plus de 40 km/h.",
      "roundListIndices": ["Quel grand herbivore porte une ou deux cornes sur le nez ?", "Sa corne est faite de kératine, comme nos ongles."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1620,
      "roundAnswer": "GORILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GO"},
        {"displayOrder": 1, "syllab": "RIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Il partage près de 98 % de ses gènes avec l'être humain.",
      "roundListIndices": ["Quel est le plus grand des singes ?", "Le mâle adulte porte un dos argenté."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1621,
      "roundAnswer": "LOUTRE",
      "roundRings": [{"displayOrder": 0, "syllab": "LOU"}, {"displayOrder": 1, "syllab": "TRE"}],
      "roundTips": "Elle dort parfois en tenant la patte d'une voisine pour ne pas dériver.",
      "roundListIndices": ["Quel mammifère aquatique au pelage dense flotte sur le dos en mangeant ?", "Celle de mer casse les coquillages avec une pierre posée sur son ventre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1622,
      "roundAnswer": "BLAIREAU",
      "roundRings": [{"displayOrder": 0, "syllab": "BLAI"}, {"displayOrder": 1, "syllab": "REAU"}],
      "roundTips": "Son terrier, utilisé par des générations successives, peut compter des dizaines d'entrées.",
      "roundListIndices": ["Quel mammifère nocturne au museau rayé de noir et blanc creuse de vastes terriers ?", "Ses poils servaient autrefois à faire les pinceaux de rasage."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1623,
      "roundAnswer": "HÉRON",
      "roundRings": [{"displayOrder": 0, "syllab": "HÉ"}, {"displayOrder": 1, "syllab": "RON"}],
      "roundTips": "Il replie son cou en S quand il vole, contrairement à la cigogne.",
      "roundListIndices": ["Quel grand échassier gris pêche immobile au bord de l'eau ?", "La Fontaine lui prête un long bec emmanché d'un long cou."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1624,
      "roundAnswer": "MARTINET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "NET"}
      ],
      "roundTips": "Un jeune peut rester en l'air près de dix mois sans se poser.",
      "roundListIndices": ["Quel oiseau passe presque toute sa vie en vol, jusqu'à dormir dans les airs ?", "Ses cris stridents résonnent en été au-dessus des villes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1625,
      "roundAnswer": "ROSSIGNOL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ROS"},
        {"displayOrder": 1, "syllab": "SI"},
        {"displayOrder": 2, "syllab": "GNOL"}
      ],
      "roundTips": "C'est le mâle qui chante, surtout pour attirer une femelle.",
      "roundListIndices": ["Quel petit oiseau brun est célèbre pour son chant de nuit ?", "Dans « Roméo et Juliette », Juliette veut croire que c'est lui qui chante, et non l'alouette."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1626,
      "roundAnswer": "PÉLICAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "CAN"}
      ],
      "roundTips": "Sa poche peut contenir une dizaine de litres d'eau, qu'il vide avant d'avaler ses poissons.",
      "roundListIndices": ["Quel grand oiseau possède une poche extensible sous le bec ?", "Il s'en sert comme d'une épuisette pour pêcher."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1627,
      "roundAnswer": "CORMORAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "RAN"}
      ],
      "roundTips": "Ses plumes ne sont pas tout à fait imperméables, ce qui l'aide à plonger.",
      "roundListIndices": ["Quel oiseau marin noir plonge pour pêcher puis sèche ses ailes déployées ?", "En Chine, des pêcheurs l'utilisaient pour attraper des poissons."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1628,
      "roundAnswer": "SAUMON",
      "roundRings": [{"displayOrder": 0, "syllab": "SAU"}, {"displayOrder": 1, "syllab": "MON"}],
      "roundTips": "Il retrouve sa rivière natale grâce à son odorat.",
      "roundListIndices": ["Quel poisson remonte les rivières pour pondre là où il est né ?", "Il peut franchir des chutes d'eau en sautant."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1629,
      "roundAnswer": "ESTURGEON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "TUR"},
        {"displayOrder": 2, "syllab": "GEON"}
      ],
      "roundTips": "Certains peuvent vivre plus de cent ans.",
      "roundListIndices": ["De quel grand poisson tire-t-on le caviar ?", "Celui de la Caspienne est le plus réputé."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1630,
      "roundAnswer": "ANGUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "GUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle peut ramper sur l'herbe mouillée pour passer d'un étang à un autre.",
      "roundListIndices": ["Quel poisson serpentiforme naît dans la mer des Sargasses ?", "Ses larves traversent l'Atlantique portées par les courants."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1631,
      "roundAnswer": "MURÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MU"},
        {"displayOrder": 1, "syllab": "RÈ"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Les Romains en élevaient dans des viviers.",
      "roundListIndices": ["Quel poisson serpentiforme se cache dans les trous des rochers, la gueule ouverte ?", "Elle possède une seconde mâchoire au fond de la gorge."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1632,
      "roundAnswer": "LANGOUSTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LAN"},
        {"displayOrder": 1, "syllab": "GOUS"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Elle migre parfois en longues files indiennes sur le fond de la mer.",
      "roundListIndices": ["Quel crustacé marin ressemble au homard mais n'a pas de grosses pinces ?", "Ses longues antennes grincent quand elle se défend."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1633,
      "roundAnswer": "OURSIN",
      "roundRings": [{"displayOrder": 0, "syllab": "OUR"}, {"displayOrder": 1, "syllab": "SIN"}],
      "roundTips": "Sa bouche, sous son corps, compte cinq dents : la lanterne d'Aristote.",
      "roundListIndices": ["Quel animal marin est couvert de piquants et vit sur les rochers ?", "On mange ses gonades orangées, appelées corail."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1634,
      "roundAnswer": "CORAIL",
      "roundRings": [{"displayOrder": 0, "syllab": "CO"}, {"displayOrder": 1, "syllab": "RAIL"}],
      "roundTips": "Il vit en association avec des algues qui lui donnent ses couleurs ; quand elles partent, il blanchit.",
      "roundListIndices": ["Quel animal marin forme des récifs grâce à son squelette calcaire ?", "La Grande Barrière au large de l'Australie en est faite."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1635,
      "roundAnswer": "GRENADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GRE"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Elle a donné son nom à la grenadine et à l'engin explosif, rempli de « grains ».",
      "roundListIndices": ["Quel fruit à la peau épaisse renferme des centaines de graines rouges et juteuses ?", "Une ville d'Andalousie porte son nom."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1636,
      "roundAnswer": "FIGUE",
      "roundRings": [{"displayOrder": 0, "syllab": "FI"}, {"displayOrder": 1, "syllab": "GUE"}],
      "roundTips": "Ce n'est pas vraiment un fruit, mais une fleur refermée sur elle-même.",
      "roundListIndices": ["Quel fruit sucré, violet ou vert, pousse sur un arbre méditerranéen aux larges feuilles ?", "Adam et Ève, dit-on, se couvrirent des feuilles de son arbre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1637,
      "roundAnswer": "ABRICOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "BRI"},
        {"displayOrder": 2, "syllab": "COT"}
      ],
      "roundTips": "Son nom vient de l'arabe, lui-même venu du latin « praecoquum », précoce.",
      "roundListIndices": ["Quel fruit orangé et velouté a un noyau et mûrit en été ?", "Le Roussillon en est un grand producteur."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1638,
      "roundAnswer": "MYRTILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MYR"},
        {"displayOrder": 1, "syllab": "TIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle pousse sur un arbrisseau des montagnes et des forêts acides.",
      "roundListIndices": ["Quelle petite baie bleue des sous-bois colore la langue de ceux qui en mangent ?", "On l'appelle aussi brimbelle dans les Vosges."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1639,
      "roundAnswer": "POIREAU",
      "roundRings": [{"displayOrder": 0, "syllab": "POI"}, {"displayOrder": 1, "syllab": "REAU"}],
      "roundTips": "« Faire le … », c'est attendre longtemps debout.",
      "roundListIndices": ["Quel légume à longues feuilles vertes et fût blanc sert à faire la vichyssoise ?", "C'est l'un des emblèmes du pays de Galles."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1640,
      "roundAnswer": "CÉLERI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CÉ"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "RI"}
      ],
      "roundTips": "Sa boule, qu'on appelle rave, pousse sous terre.",
      "roundListIndices": ["Quel légume se mange en branches ou en boule râpée en rémoulade ?", "Son goût est proche de celui de la livèche."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1641,
      "roundAnswer": "ENDIVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Elle aurait été découverte vers 1850 à Bruxelles par un jardinier qui avait mis des racines de chicorée à la cave.",
      "roundListIndices": ["Quel légume blanc aux feuilles serrées pousse à l'abri de la lumière ?", "On l'appelle chicon dans le nord de la France et en Belgique."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1642,
      "roundAnswer": "LENTILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LEN"},
        {"displayOrder": 1, "syllab": "TIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Dans la Bible, Ésaü vend son droit d'aînesse pour un plat de ce légume.",
      "roundListIndices": ["Quelle petite graine plate, verte au Puy, se cuisine avec du petit salé ?", "Le même mot désigne un verre de correction posé sur l'œil."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1643,
      "roundAnswer": "SARRASIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SAR"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "SIN"}
      ],
      "roundTips": "Il est de la même famille que l'oseille et la rhubarbe.",
      "roundListIndices": ["Avec quelle farine prépare-t-on les galettes bretonnes ?", "On l'appelle aussi blé noir, bien que ce ne soit pas une céréale."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1644,
      "roundAnswer": "BRIOCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "BRIO"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "Rousseau rapporte déjà ce mot sur la brioche dans ses « Confessions », avant que Marie-Antoinette ne soit reine.",
      "roundListIndices": ["Quelle viennoiserie à pâte levée, riche en beurre et en œufs, porte souvent une petite tête ?", "On prête à Marie-Antoinette une phrase célèbre à son sujet."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1645,
      "roundAnswer": "FOUGASSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FOU"},
        {"displayOrder": 1, "syllab": "GAS"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Son nom vient du latin « focacia », cuit sous la cendre du foyer.",
      "roundListIndices": ["Quel pain plat provençal est découpé de larges fentes ?", "On le garnit parfois d'olives ou de lardons."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1646,
      "roundAnswer": "RACLETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "CLET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "En Valais, on la préparait autrefois devant un feu de bois, la meule coupée en deux.",
      "roundListIndices": ["Quel plat savoyard et valaisan consiste à faire fondre un fromage pour le gratter sur des pommes de terre ?", "Son nom vient du geste que l'on fait au couteau sur la meule fondue."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1647,
      "roundAnswer": "GARBURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GAR"},
        {"displayOrder": 1, "syllab": "BU"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Elle était autrefois le plat quotidien des paysans gascons.",
      "roundListIndices": ["Quelle soupe épaisse du Béarn se prépare avec du chou et du confit ?", "On y verse parfois un peu de vin à la fin, en faisant chabrot."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1648,
      "roundAnswer": "PISTOU",
      "roundRings": [{"displayOrder": 0, "syllab": "PIS"}, {"displayOrder": 1, "syllab": "TOU"}],
      "roundTips": "Son nom vient du provençal « pista », piler au mortier.",
      "roundListIndices": ["Quelle sauce provençale au basilic, à l'ail et à l'huile d'olive parfume une soupe de légumes ?", "Sa cousine italienne, le pesto, contient des pignons."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1649,
      "roundAnswer": "AUBADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AU"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Les musiciens des fêtes de village en donnaient aux notables le matin du jour de fête.",
      "roundListIndices": ["Comment appelle-t-on un concert donné à l'aube sous les fenêtres de quelqu'un ?", "Son contraire, donné le soir, s'appelle la sérénade."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1650,
      "roundAnswer": "FANFARE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FAN"},
        {"displayOrder": 1, "syllab": "FA"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Les cuivres en sont l'âme : trompettes, clairons, trombones.",
      "roundListIndices": ["Comment appelle-t-on un orchestre de cuivres et de percussions qui défile ?", "« Réveil en … » se dit d'un réveil bruyant."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1651,
      "roundAnswer": "CHORALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHO"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le film « Les Choristes », sorti en 2004, a redonné le goût du chant à de nombreuses écoles.",
      "roundListIndices": ["Comment appelle-t-on un groupe de personnes qui chantent ensemble ?", "Elle peut être à quatre voix : soprano, alto, ténor et basse."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1652,
      "roundAnswer": "BALLERINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Les pointes qu'elle porte sont renforcées de couches de tissu et de colle durcie.",
      "roundListIndices": ["Comment appelle-t-on une danseuse classique qui danse sur les pointes ?", "Ce nom désigne aussi une chaussure plate et légère."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1653,
      "roundAnswer": "PANTOMIME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAN"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Au XIXe siècle, Jean-Gaspard Deburau rendit célèbre le Pierrot muet du théâtre des Funambules.",
      "roundListIndices": ["Comment appelle-t-on l'art de raconter une histoire sans paroles, par les gestes ?", "Marcel Marceau en fut le maître avec son personnage de Bip."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1654,
      "roundAnswer": "GUIGNOL",
      "roundRings": [{"displayOrder": 0, "syllab": "GUI"}, {"displayOrder": 1, "syllab": "GNOL"}],
      "roundTips": "Il a été créé vers 1808 par Laurent Mourguet, un ancien ouvrier de la soie devenu arracheur de dents.",
      "roundListIndices": ["Quelle célèbre marionnette lyonnaise affronte le gendarme à coups de bâton ?", "Son ami s'appelle Gnafron."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1655,
      "roundAnswer": "PIERROT",
      "roundRings": [{"displayOrder": 0, "syllab": "PIER"}, {"displayOrder": 1, "syllab": "ROT"}],
      "roundTips": "Son costume blanc et ample, avec une collerette, vient du Pedrolino italien.",
      "roundListIndices": ["Quel personnage blanc et lunaire de la comédie italienne est amoureux de Colombine ?", "Une chanson le salue « au clair de la lune »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1656,
      "roundAnswer": "ARLEQUIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "QUIN"}
      ],
      "roundTips": "Marivaux en a fait le héros de plusieurs comédies, dont « Arlequin poli par l'amour ».",
      "roundListIndices": ["Quel personnage de la commedia dell'arte porte un costume de losanges de couleurs ?", "Il est valet, rusé et gourmand."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1657,
      "roundAnswer": "POLICHINELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PO"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "CHI"},
        {"displayOrder": 3, "syllab": "NEL"},
        {"displayOrder": 4, "syllab": "LE"}
      ],
      "roundTips": "En Angleterre, il est devenu Mr Punch, héros des spectacles de marionnettes de plage.",
      "roundListIndices": ["Quel personnage bossu et bavard a donné une expression sur le secret que tout le monde connaît ?", "En Italie, on l'appelle Pulcinella."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1658,
      "roundAnswer": "ZEUGME",
      "roundRings": [{"displayOrder": 0, "syllab": "ZEUG"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Son nom grec signifie « joug » : il attelle ensemble deux mots qui ne vont pas de pair.",
      "roundListIndices": ["Comment appelle-t-on la figure qui rattache à un même mot deux termes de sens différents, comme « vêtu de probité candide et de lin blanc » ?", "Hugo en a signé ce célèbre exemple dans « Booz endormi »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1659,
      "roundAnswer": "ASYNDÈTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "SYN"},
        {"displayOrder": 2, "syllab": "DÈ"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "César aurait employé cette formule pour annoncer au Sénat une victoire éclair.",
      "roundListIndices": ["Comment appelle-t-on la suppression des mots de liaison entre des termes, comme dans « Je suis venu, j'ai vu, j'ai vaincu » ?", "Son contraire, qui multiplie les « et », s'appelle la polysyndète."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1660,
      "roundAnswer": "PROSOPOPÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "PÉE"}
      ],
      "roundTips": "Son nom grec signifie « fabriquer un visage ».",
      "roundListIndices": ["Comment appelle-t-on la figure qui fait parler un mort, un absent ou une chose ?", "Rousseau fait ainsi parler le Romain Fabricius contre le luxe de Rome."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1661,
      "roundAnswer": "SYNECDOQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SY"},
        {"displayOrder": 1, "syllab": "NEC"},
        {"displayOrder": 2, "syllab": "DO"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Elle est proche de la métonymie, dont elle est parfois considérée comme un cas particulier.",
      "roundListIndices": ["Comment appelle-t-on la figure qui désigne le tout par une partie, comme « une voile » pour un navire ?", "« Les mortels » pour les hommes en est une autre forme."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1662,
      "roundAnswer": "CATACHRÈSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "CHRÈ"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Elle comble un manque : aucune autre expression ne nomme ces choses.",
      "roundListIndices": ["Comment appelle-t-on une métaphore passée dans l'usage au point qu'on ne la remarque plus, comme « le pied de la table » ?", "« Les ailes d'un moulin » et « le bras d'un fauteuil » en sont d'autres."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1663,
      "roundAnswer": "ALLITÉRATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "TÉ"},
        {"displayOrder": 3, "syllab": "RA"},
        {"displayOrder": 4, "syllab": "TION"}
      ],
      "roundTips": "Sa sœur, l'assonance, répète des sons de voyelles.",
      "roundListIndices": ["Comment appelle-t-on la répétition d'une même consonne dans une suite de mots ?", "« Pour qui sont ces serpents qui sifflent sur vos têtes ? » en est un exemple chez Racine."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1664,
      "roundAnswer": "HÉMISTICHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "MIS"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "CHE"}
      ],
      "roundTips": "Les romantiques ont souvent déplacé la césure pour briser cette symétrie.",
      "roundListIndices": ["Comment appelle-t-on chaque moitié d'un alexandrin, séparée par la césure ?", "Chacun compte six syllabes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1665,
      "roundAnswer": "RONDEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "RON"}, {"displayOrder": 1, "syllab": "DEAU"}],
      "roundTips": "En musique, le rondo, à refrain lui aussi, en est le cousin.",
      "roundListIndices": ["Quelle forme poétique à refrain fut cultivée par Charles d'Orléans et Clément Marot ?", "Son refrain reprend le début du premier vers."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1666,
      "roundAnswer": "TRIOLET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "LET"}
      ],
      "roundTips": "Son nom vient justement de ce premier vers répété trois fois.",
      "roundListIndices": ["Comment appelle-t-on un poème de huit vers sur deux rimes, dont le premier vers revient trois fois ?", "Le deuxième vers y revient aussi, à la fin."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1667,
      "roundAnswer": "PASTICHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAS"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "Contrairement au plagiat, il ne cache pas son modèle.",
      "roundListIndices": ["Comment appelle-t-on une œuvre qui imite le style d'un auteur, souvent pour s'amuser ?", "Proust en écrivit sur l'affaire Lemoine, à la manière de Balzac ou de Flaubert."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1668,
      "roundAnswer": "PAMPHLET",
      "roundRings": [{"displayOrder": 0, "syllab": "PAM"}, {"displayOrder": 1, "syllab": "PHLET"}],
      "roundTips": "« J'accuse… ! » de Zola, en 1898, en est souvent rapproché.",
      "roundListIndices": ["Comment appelle-t-on un court écrit satirique qui attaque violemment une personne ou une institution ?", "Paul-Louis Courier en fut un maître sous la Restauration."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1669,
      "roundAnswer": "APOLOGUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "GUE"}
      ],
      "roundTips": "Voltaire en a écrit sous forme de contes philosophiques, comme « Zadig ».",
      "roundListIndices": ["Comment appelle-t-on un court récit dont on tire une leçon de morale ?", "Les fables de La Fontaine en sont des exemples."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1670,
      "roundAnswer": "PICARESQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "RES"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "En France, « Gil Blas de Santillane », de Lesage, s'en inspire.",
      "roundListIndices": ["Quel genre de roman espagnol raconte les aventures d'un vagabond rusé qui survit d'expédients ?", "« Lazarillo de Tormes », en 1554, en est le premier modèle."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1671,
      "roundAnswer": "ÉPISTOLAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PIS"},
        {"displayOrder": 2, "syllab": "TO"},
        {"displayOrder": 3, "syllab": "LAI"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Montesquieu a utilisé cette forme pour critiquer la France dans les « Lettres persanes ».",
      "roundListIndices": ["Comment qualifie-t-on un roman fait d'un échange de lettres ?", "« Les Liaisons dangereuses » de Laclos en est un chef-d'œuvre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1672,
      "roundAnswer": "BOVARYSME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BO"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "RYS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "L'héroïne, Emma, s'ennuie à Yonville et rêve de la vie des romans.",
      "roundListIndices": ["Comment appelle-t-on le fait de se rêver autre que l'on est, d'après une héroïne de Flaubert ?", "Le philosophe Jules de Gaultier a popularisé le mot en 1892."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1673,
      "roundAnswer": "GALIMATIAS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "MA"},
        {"displayOrder": 3, "syllab": "TIAS"}
      ],
      "roundTips": "Son origine est obscure : une légende parle d'un plaidoyer en latin sur le coq de Mathias.",
      "roundListIndices": ["Comment appelle-t-on un discours confus et incompréhensible ?", "On dit aussi, familièrement, du charabia."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1674,
      "roundAnswer": "FARIBOLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "BO"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "On dit dans le même sens « des sornettes » ou « des balivernes ».",
      "roundListIndices": ["Comment appelle-t-on un propos frivole et sans importance ?", "On l'emploie souvent au pluriel, pour balayer des sornettes."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1675,
      "roundAnswer": "BILLEVESÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BIL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "VE"},
        {"displayOrder": 3, "syllab": "SÉE"}
      ],
      "roundTips": "Il s'emploie surtout au pluriel : « des billevesées ».",
      "roundListIndices": ["Comment appelle-t-on une idée creuse, une sornette ?", "Le mot évoque à l'origine un boyau gonflé d'air."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1676,
      "roundAnswer": "TARABUSTER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "BUS"},
        {"displayOrder": 3, "syllab": "TER"}
      ],
      "roundTips": "Le mot viendrait d'un ancien verbe provençal qui signifiait faire du bruit.",
      "roundListIndices": ["Quel verbe signifie tracasser quelqu'un, le harceler avec insistance ?", "Une idée peut aussi vous faire cet effet toute la nuit."],
      "difficulty": 4
    },
    {
      "id": 1677,
      "roundAnswer": "ÉBERLUÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "BER"},
        {"displayOrder": 2, "syllab": "LUÉ"}
      ],
      "roundTips": "« Avoir la berlue », c'est croire voir ce qui n'existe pas.",
      "roundListIndices": ["Quel adjectif signifie frappé d'un étonnement qui laisse sans voix ?", "Il vient d'un vieux mot, la berlue, un trouble de la vue."],
      "difficulty": 4
    },
    {
      "id": 1678,
      "roundAnswer": "ABSCONS",
      "roundRings": [{"displayOrder": 0, "syllab": "ABS"}, {"displayOrder": 1, "syllab": "CONS"}],
      "roundTips": "« Abstrus » a presque le même sens.",
      "roundListIndices": ["Quel adjectif désigne un texte difficile à comprendre, obscur ?", "Il vient d'un mot latin qui signifie « caché »."],
      "difficulty": 4
    },
    {
      "id": 1679,
      "roundAnswer": "PALABRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "BRE"}
      ],
      "roundTips": "Le mot vient de l'espagnol « palabra », la parole.",
      "roundListIndices": ["Comment appelle-t-on une longue discussion oiseuse, ou le débat traditionnel d'un village africain ?", "L'arbre sous lequel on se réunit en porte le nom."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1680,
      "roundAnswer": "PÉRORAISON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "RAI"},
        {"displayOrder": 3, "syllab": "SON"}
      ],
      "roundTips": "Le verbe « pérorer », parler longuement et avec emphase, est de la même famille.",
      "roundListIndices": ["Comment appelle-t-on la conclusion d'un discours ?", "Les orateurs romains y faisaient appel aux émotions de l'auditoire."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1681,
      "roundAnswer": "SOPHISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SO"},
        {"displayOrder": 1, "syllab": "PHIS"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Les philosophes grecs reprochaient aux sophistes de l'enseigner pour gagner les procès.",
      "roundListIndices": ["Comment appelle-t-on un raisonnement qui paraît juste mais qui est faux ?", "« Tout ce qui est rare est cher ; un cheval bon marché est rare ; donc un cheval bon marché est cher » en est un."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1682,
      "roundAnswer": "APORIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Le mot grec signifie « sans passage ».",
      "roundListIndices": ["Comment appelle-t-on une difficulté logique sans issue, une contradiction insoluble ?", "Les paradoxes de Zénon d'Élée, comme Achille et la tortue, en sont des exemples."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1683,
      "roundAnswer": "MAÏEUTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "ÏEU"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Platon la met en scène dans ses dialogues, comme le « Ménon ».",
      "roundListIndices": ["Comment appelle-t-on la méthode de Socrate, qui faisait « accoucher » les esprits de leurs idées par des questions ?", "Sa mère était sage-femme, et il aimait le rappeler."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1684,
      "roundAnswer": "STOÏCISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STOÏ"},
        {"displayOrder": 1, "syllab": "CIS"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Son nom vient du Portique, la « stoa », où Zénon de Citium enseignait à Athènes.",
      "roundListIndices": ["Quelle école philosophique grecque enseignait d'accepter avec calme ce qui ne dépend pas de nous ?", "L'empereur Marc Aurèle en fut un adepte et écrivit ses « Pensées »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1685,
      "roundAnswer": "ÉPICURISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "CU"},
        {"displayOrder": 3, "syllab": "RIS"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Contrairement à l'idée reçue, il recommandait la modération plutôt que les excès.",
      "roundListIndices": ["Quelle doctrine grecque voyait le bonheur dans des plaisirs simples et l'absence de trouble ?", "Son fondateur enseignait dans un jardin, à Athènes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1686,
      "roundAnswer": "CYNISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CY"},
        {"displayOrder": 1, "syllab": "NIS"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Son nom vient du grec « kuôn », le chien, car ses adeptes vivaient sans pudeur, comme des chiens.",
      "roundListIndices": ["Quelle école grecque, dont Diogène fut la figure, méprisait les conventions sociales ?", "Diogène aurait vécu dans une jarre et demandé à Alexandre de s'ôter de son soleil."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1687,
      "roundAnswer": "UTOPIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "U"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "PIE"}
      ],
      "roundTips": "Le livre, écrit en latin, parut à Louvain en 1516.",
      "roundListIndices": ["Comment appelle-t-on la description d'une société idéale, d'après le titre d'un livre de Thomas More ?", "Le mot forgé par More signifie « nulle part »."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1688,
      "roundAnswer": "NIHILISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NI"},
        {"displayOrder": 1, "syllab": "HI"},
        {"displayOrder": 2, "syllab": "LIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Nietzsche y voyait la grande menace de la civilisation européenne.",
      "roundListIndices": ["Comment appelle-t-on la doctrine qui nie toute valeur et toute croyance ?", "Tourgueniev a popularisé le mot dans « Pères et Fils » avec son héros Bazarov."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1689,
      "roundAnswer": "EMPIRISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EM"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "RIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "David Hume en fut l'un des grands défenseurs, contre Descartes.",
      "roundListIndices": ["Quelle doctrine affirme que toute connaissance vient de l'expérience des sens ?", "John Locke comparait l'esprit à une page blanche."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1690,
      "roundAnswer": "DIALECTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DIA"},
        {"displayOrder": 1, "syllab": "LEC"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Chez Platon, c'est l'art du dialogue qui mène aux idées.",
      "roundListIndices": ["Comment appelle-t-on l'art de raisonner en confrontant des thèses opposées ?", "Hegel en fit le mouvement même de l'histoire."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1691,
      "roundAnswer": "SCOLASTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SCO"},
        {"displayOrder": 1, "syllab": "LAS"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Elle s'appuyait beaucoup sur Aristote, redécouvert grâce aux traductions arabes.",
      "roundListIndices": ["Comment appelle-t-on la philosophie enseignée dans les universités du Moyen Âge, qui voulait accorder la foi et la raison ?", "Thomas d'Aquin en fut le plus grand maître."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1692,
      "roundAnswer": "THÉODICÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "THÉO"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "CÉE"}
      ],
      "roundTips": "Voltaire s'en moqua dans « Candide » avec le personnage de Pangloss.",
      "roundListIndices": ["Comment Leibniz appelle-t-il la justification de Dieu face à l'existence du mal ?", "Pour lui, nous vivons dans le meilleur des mondes possibles."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1693,
      "roundAnswer": "ÉQUATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "QUA"},
        {"displayOrder": 2, "syllab": "TEUR"}
      ],
      "roundTips": "Il mesure environ 40 075 kilomètres de long.",
      "roundListIndices": ["Quelle ligne imaginaire partage la Terre en deux hémisphères, Nord et Sud ?", "Un pays d'Amérique du Sud porte son nom."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1694,
      "roundAnswer": "TROPIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRO"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Ils se trouvent à environ 23° 26' de latitude.",
      "roundListIndices": ["Comment appelle-t-on chacun des deux parallèles où le Soleil passe au zénith lors d'un solstice ?", "Celui du Cancer est au nord, celui du Capricorne au sud."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1695,
      "roundAnswer": "LONGITUDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LON"},
        {"displayOrder": 1, "syllab": "GI"},
        {"displayOrder": 2, "syllab": "TU"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Elle est de 0° à Greenwich et de 180° de l'autre côté du globe.",
      "roundListIndices": ["Quelle coordonnée mesure la position est-ouest d'un lieu par rapport au méridien de Greenwich ?", "John Harrison fabriqua une horloge marine pour la calculer en mer."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1696,
      "roundAnswer": "FUSEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "FU"}, {"displayOrder": 1, "syllab": "SEAU"}],
      "roundTips": "Grâce à ses territoires d'outre-mer, la France en couvre douze, plus que tout autre pays.",
      "roundListIndices": ["Comment appelle-t-on chacune des 24 zones qui partagent la Terre selon l'heure légale ?", "La Chine, pourtant immense, n'en utilise qu'un seul."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1697,
      "roundAnswer": "PÉNINSULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "NIN"},
        {"displayOrder": 2, "syllab": "SU"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Son nom latin signifie « presque une île ».",
      "roundListIndices": ["Comment appelle-t-on une grande terre entourée d'eau de tous côtés sauf un ?", "L'Italie et l'Espagne en forment chacune une."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1698,
      "roundAnswer": "ISTHME",
      "roundRings": [{"displayOrder": 0, "syllab": "ISTH"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Celui de Panama a été percé par un canal inauguré en 1914.",
      "roundListIndices": ["Comment appelle-t-on une étroite bande de terre qui relie deux terres ?", "Le canal de Corinthe traverse celui qui relie le Péloponnèse au continent."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1699,
      "roundAnswer": "DÉTROIT",
      "roundRings": [{"displayOrder": 0, "syllab": "DÉ"}, {"displayOrder": 1, "syllab": "TROIT"}],
      "roundTips": "Celui de Béring ne mesure que 82 kilomètres entre l'Asie et l'Amérique.",
      "roundListIndices": ["Comment appelle-t-on un bras de mer resserré entre deux terres ?", "Celui de Gibraltar sépare l'Europe de l'Afrique."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1700,
      "roundAnswer": "PLATEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "PLA"}, {"displayOrder": 1, "syllab": "TEAU"}],
      "roundTips": "Celui de Millevaches, dans le Limousin, doit son nom à ses nombreuses sources, et non à des vaches.",
      "roundListIndices": ["Comment appelle-t-on une étendue plane située en altitude ?", "Celui du Tibet est le plus haut du monde."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1701,
      "roundAnswer": "FALAISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "LAI"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Celles de craie reculent de quelques dizaines de centimètres par an sous l'action de la mer.",
      "roundListIndices": ["Comment appelle-t-on un escarpement rocheux abrupt au bord de la mer ?", "Celles d'Étretat ont une arche célèbre, la porte d'Aval."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1702,
      "roundAnswer": "GARRIGUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GAR"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "GUE"}
      ],
      "roundTips": "Elle se distingue du maquis, qui pousse sur des sols siliceux, comme en Corse.",
      "roundListIndices": ["Comment appelle-t-on la végétation basse et odorante des collines calcaires du Midi ?", "Le thym, le romarin et le chêne kermès y poussent."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1703,
      "roundAnswer": "BOCAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BO"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Ses haies abritent les oiseaux et freinent l'érosion des sols.",
      "roundListIndices": ["Comment appelle-t-on un paysage de champs entourés de haies et d'arbres ?", "On en trouve beaucoup en Normandie et en Bretagne."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1704,
      "roundAnswer": "STEPPE",
      "roundRings": [{"displayOrder": 0, "syllab": "STEP"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "Le compositeur Borodine l'a évoquée dans « Dans les steppes de l'Asie centrale ».",
      "roundListIndices": ["Comment appelle-t-on une vaste plaine d'herbes sèches, sans arbres, comme en Asie centrale ?", "Les cavaliers mongols y menaient leurs troupeaux."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1705,
      "roundAnswer": "SIROCCO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "ROC"},
        {"displayOrder": 2, "syllab": "CO"}
      ],
      "roundTips": "En Sicile, il peut faire grimper le thermomètre au-delà de 40 °C.",
      "roundListIndices": ["Comment appelle-t-on le vent chaud et sec venu du Sahara qui souffle sur la Méditerranée ?", "Il apporte parfois du sable jusque sur les voitures en France."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1706,
      "roundAnswer": "TRAMONTANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRA"},
        {"displayOrder": 1, "syllab": "MON"},
        {"displayOrder": 2, "syllab": "TA"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Elle souffle du nord-ouest, entre les Pyrénées et le Massif central.",
      "roundListIndices": ["Comment appelle-t-on le vent froid et sec qui souffle sur le Roussillon et le Languedoc ?", "Son nom italien signifie « au-delà des montagnes »."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1707,
      "roundAnswer": "BLIZZARD",
      "roundRings": [{"displayOrder": 0, "syllab": "BLIZ"}, {"displayOrder": 1, "syllab": "ZARD"}],
      "roundTips": "Il réduit parfois la visibilité à moins de quelques mètres.",
      "roundListIndices": ["Comment appelle-t-on une tempête de neige très froide, avec un vent violent ?", "Les plaines du Canada et de l'Antarctique en connaissent souvent."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1708,
      "roundAnswer": "GRÊLE",
      "roundRings": [{"displayOrder": 0, "syllab": "GRÊ"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Ses grêlons grossissent en montant et descendant plusieurs fois dans le nuage.",
      "roundListIndices": ["Comment appelle-t-on la pluie de billes de glace qui tombe lors des orages ?", "Elle peut hacher les vignes en quelques minutes."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1709,
      "roundAnswer": "BROUILLARD",
      "roundRings": [{"displayOrder": 0, "syllab": "BROUIL"}, {"displayOrder": 1, "syllab": "LARD"}],
      "roundTips": "Au-delà d'un kilomètre de visibilité, on parle seulement de brume.",
      "roundListIndices": ["Comment appelle-t-on un nuage au ras du sol qui réduit la visibilité à moins d'un kilomètre ?", "Londres était célèbre pour son « smog »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1710,
      "roundAnswer": "ROSÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "RO"}, {"displayOrder": 1, "syllab": "SÉE"}],
      "roundTips": "Elle se forme quand l'air, en se refroidissant la nuit, ne peut plus garder toute sa vapeur d'eau.",
      "roundListIndices": ["Comment appelle-t-on les gouttelettes qui se déposent sur l'herbe au petit matin ?", "Quand il gèle, elle se transforme en gelée blanche."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1711,
      "roundAnswer": "OURAGAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OU"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "GAN"}
      ],
      "roundTips": "Son nom vient d'un dieu caraïbe, Huracán.",
      "roundListIndices": ["Comment appelle-t-on un cyclone tropical de l'Atlantique ?", "On lui donne chaque année des prénoms, dans l'ordre de l'alphabet."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1712,
      "roundAnswer": "TORNADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TOR"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "On mesure sa force sur l'échelle de Fujita.",
      "roundListIndices": ["Comment appelle-t-on un tourbillon de vent violent qui descend d'un nuage d'orage en forme d'entonnoir ?", "Les Grandes Plaines des États-Unis en sont l'allée la plus célèbre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1713,
      "roundAnswer": "AVALANCHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "LAN"},
        {"displayOrder": 3, "syllab": "CHE"}
      ],
      "roundTips": "Les chiens d'avalanche retrouvent les victimes grâce à leur flair.",
      "roundListIndices": ["Comment appelle-t-on une masse de neige qui dévale une pente de montagne ?", "Les pisteurs la déclenchent parfois exprès à l'explosif."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1714,
      "roundAnswer": "CHAMONIX",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHA"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "NIX"}
      ],
      "roundTips": "Le mont Blanc fut gravi pour la première fois depuis ce village en 1786.",
      "roundListIndices": ["Quelle station de Haute-Savoie accueillit les premiers Jeux olympiques d'hiver en 1924 ?", "Le téléphérique de l'Aiguille du Midi y monte à 3 842 mètres."],
      "difficulty": 3
    },
    {
      "id": 1715,
      "roundAnswer": "LOURDES",
      "roundRings": [{"displayOrder": 0, "syllab": "LOUR"}, {"displayOrder": 1, "syllab": "DES"}],
      "roundTips": "C'est l'une des premières villes hôtelières de France après Paris.",
      "roundListIndices": ["Quelle ville des Hautes-Pyrénées accueille chaque année des millions de pèlerins ?", "Bernadette Soubirous y vit une dame dans une grotte en 1858."],
      "difficulty": 3
    },
    {
      "id": 1716,
      "roundAnswer": "ÉTRETAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TRE"},
        {"displayOrder": 2, "syllab": "TAT"}
      ],
      "roundTips": "Monet et Courbet en ont peint les arches.",
      "roundListIndices": ["Quel village normand est célèbre pour ses falaises blanches et son aiguille creuse ?", "Maurice Leblanc y plaça le repaire d'Arsène Lupin."],
      "difficulty": 3
    },
    {
      "id": 1717,
      "roundAnswer": "GIVERNY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GI"},
        {"displayOrder": 1, "syllab": "VER"},
        {"displayOrder": 2, "syllab": "NY"}
      ],
      "roundTips": "Sa maison et ses jardins, restaurés, sont ouverts au public depuis 1980.",
      "roundListIndices": ["Dans quel village de l'Eure Claude Monet a-t-il peint ses nymphéas ?", "Il y fit creuser un bassin enjambé par un pont japonais."],
      "difficulty": 3
    },
    {
      "id": 1718,
      "roundAnswer": "COLMAR",
      "roundRings": [{"displayOrder": 0, "syllab": "COL"}, {"displayOrder": 1, "syllab": "MAR"}],
      "roundTips": "Bartholdi, le sculpteur de la statue de la Liberté, y est né.",
      "roundListIndices": ["Quelle ville d'Alsace abrite le retable d'Issenheim ?", "Sa « Petite Venise » borde la Lauch de maisons à colombages."],
      "difficulty": 3
    },
    {
      "id": 1719,
      "roundAnswer": "ANNECY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "CY"}
      ],
      "roundTips": "Son lac est souvent cité comme l'un des plus propres d'Europe.",
      "roundListIndices": ["Quelle ville de Haute-Savoie, au bord d'un lac très pur, accueille un grand festival du film d'animation ?", "Ses canaux lui valent aussi le surnom de « Venise des Alpes »."],
      "difficulty": 3
    },
    {
      "id": 1720,
      "roundAnswer": "BIARRITZ",
      "roundRings": [{"displayOrder": 0, "syllab": "BIAR"}, {"displayOrder": 1, "syllab": "RITZ"}],
      "roundTips": "Napoléon III y fit bâtir pour elle une villa devenue l'Hôtel du Palais.",
      "roundListIndices": ["Quelle station balnéaire basque fut lancée par l'impératrice Eugénie au XIXe siècle ?", "On y surfe depuis la fin des années 1950."],
      "difficulty": 3
    },
    {
      "id": 1721,
      "roundAnswer": "DEAUVILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DEAU"},
        {"displayOrder": 1, "syllab": "VIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le duc de Morny, demi-frère de Napoléon III, la fit sortir des marais vers 1860.",
      "roundListIndices": ["Quelle station normande accueille chaque septembre un festival du cinéma américain ?", "Ses planches longent la plage et ses parasols colorés."],
      "difficulty": 3
    },
    {
      "id": 1722,
      "roundAnswer": "INCAS",
      "roundRings": [{"displayOrder": 0, "syllab": "IN"}, {"displayOrder": 1, "syllab": "CAS"}],
      "roundTips": "Leur empire, le Tawantinsuyu, s'étendait de l'Équateur actuel au Chili.",
      "roundListIndices": ["Quel peuple des Andes bâtit un empire dont la capitale était Cuzco ?", "Ils tenaient leurs comptes avec des cordelettes à nœuds, les quipus."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1723,
      "roundAnswer": "AZTÈQUES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AZ"},
        {"displayOrder": 1, "syllab": "TÈ"},
        {"displayOrder": 2, "syllab": "QUES"}
      ],
      "roundTips": "Leurs chinampas, des jardins flottants, nourrissaient une ville de plus de 200 000 habitants.",
      "roundListIndices": ["Quel peuple fonda Tenochtitlan sur un lac du plateau mexicain ?", "Leur dernier empereur, Moctezuma II, reçut Hernán Cortés."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1724,
      "roundAnswer": "MAYAS",
      "roundRings": [{"displayOrder": 0, "syllab": "MA"}, {"displayOrder": 1, "syllab": "YAS"}],
      "roundTips": "Leur écriture de glyphes n'a été en grande partie déchiffrée qu'à la fin du XXe siècle.",
      "roundListIndices": ["Quelle civilisation du Yucatán bâtit Tikal et Chichén Itzá ?", "Leur calendrier compte par cycles de 52 ans et par longues périodes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1725,
      "roundAnswer": "TOLTÈQUES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TOL"},
        {"displayOrder": 1, "syllab": "TÈ"},
        {"displayOrder": 2, "syllab": "QUES"}
      ],
      "roundTips": "Le dieu-serpent à plumes, Quetzalcoatl, tenait une grande place dans leurs légendes.",
      "roundListIndices": ["Quel peuple du Mexique ancien avait pour capitale Tula, gardée par des colonnes de guerriers ?", "Les Aztèques les tenaient pour les maîtres de tous les arts."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1726,
      "roundAnswer": "SCYTHES",
      "roundRings": [{"displayOrder": 0, "syllab": "SCY"}, {"displayOrder": 1, "syllab": "THES"}],
      "roundTips": "Leur art animalier d'orfèvrerie est exposé à l'Ermitage de Saint-Pétersbourg.",
      "roundListIndices": ["Quel peuple de cavaliers nomades des steppes fascina Hérodote par ses tombes couvertes d'or ?", "Leurs archers tiraient à cheval avec un arc court et puissant."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1727,
      "roundAnswer": "VANDALES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VAN"},
        {"displayOrder": 1, "syllab": "DA"},
        {"displayOrder": 2, "syllab": "LES"}
      ],
      "roundTips": "L'abbé Grégoire forgea le mot « vandalisme » en 1794 pour dénoncer les destructions révolutionnaires.",
      "roundListIndices": ["Quel peuple germanique pilla Rome en 455 et fonda un royaume en Afrique du Nord ?", "Leur roi Genséric prit Carthage en 439."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1728,
      "roundAnswer": "WISIGOTHS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WI"},
        {"displayOrder": 1, "syllab": "SI"},
        {"displayOrder": 2, "syllab": "GOTHS"}
      ],
      "roundTips": "Ils régnèrent ensuite sur l'Espagne jusqu'à la conquête arabe de 711.",
      "roundListIndices": ["Quel peuple germanique prit Rome en 410 sous la conduite d'Alaric ?", "Clovis les battit à Vouillé en 507."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1729,
      "roundAnswer": "OSTROGOTHS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OS"},
        {"displayOrder": 1, "syllab": "TRO"},
        {"displayOrder": 2, "syllab": "GOTHS"}
      ],
      "roundTips": "Leur royaume fut détruit au VIe siècle par les armées de Justinien.",
      "roundListIndices": ["Quel peuple germanique régna sur l'Italie avec Théodoric le Grand ?", "Théodoric fit de Ravenne sa capitale."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1730,
      "roundAnswer": "LOMBARDS",
      "roundRings": [{"displayOrder": 0, "syllab": "LOM"}, {"displayOrder": 1, "syllab": "BARDS"}],
      "roundTips": "Leur nom signifierait « longues barbes ».",
      "roundListIndices": ["Quel peuple germanique envahit l'Italie en 568 et donna son nom à une région du Nord ?", "Charlemagne prit leur couronne de fer en 774."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1731,
      "roundAnswer": "NORMANDS",
      "roundRings": [{"displayOrder": 0, "syllab": "NOR"}, {"displayOrder": 1, "syllab": "MANDS"}],
      "roundTips": "Leur cathédrale de Monreale mêle l'art byzantin, arabe et roman.",
      "roundListIndices": ["Quel peuple issu des Vikings fonda un royaume en Sicile et en Italie du Sud au XIe siècle ?", "Roger II fut couronné roi à Palerme en 1130."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1732,
      "roundAnswer": "MAMELOUKS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "ME"},
        {"displayOrder": 2, "syllab": "LOUKS"}
      ],
      "roundTips": "Ils arrêtèrent les Mongols à Aïn Djalout, en 1260.",
      "roundListIndices": ["Comment appelait-on ces soldats esclaves qui s'emparèrent du pouvoir en Égypte au XIIIe siècle ?", "Bonaparte les affronta à la bataille des Pyramides."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1733,
      "roundAnswer": "JANISSAIRES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JA"},
        {"displayOrder": 1, "syllab": "NIS"},
        {"displayOrder": 2, "syllab": "SAI"},
        {"displayOrder": 3, "syllab": "RES"}
      ],
      "roundTips": "Le sultan Mahmoud II les supprima par la force en 1826.",
      "roundListIndices": ["Comment appelait-on l'infanterie d'élite de l'Empire ottoman ?", "Ils étaient recrutés enfants parmi les chrétiens des Balkans."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1734,
      "roundAnswer": "ZIMBABWE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ZIM"},
        {"displayOrder": 1, "syllab": "BAB"},
        {"displayOrder": 2, "syllab": "WE"}
      ],
      "roundTips": "Le mot, en langue shona, désigne une grande maison de pierre.",
      "roundListIndices": ["Quel pays d'Afrique australe doit son nom à une cité de pierre médiévale, ruinée, de ses hauts plateaux ?", "Ses chutes Victoria, sur le Zambèze, sont parmi les plus grandes du monde."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1735,
      "roundAnswer": "AKSOUM",
      "roundRings": [{"displayOrder": 0, "syllab": "AK"}, {"displayOrder": 1, "syllab": "SOUM"}],
      "roundTips": "L'une de ses stèles, emportée à Rome en 1937, a été rendue à l'Éthiopie en 2005.",
      "roundListIndices": ["Quelle cité d'Éthiopie fut la capitale d'un royaume célèbre pour ses grandes stèles de pierre ?", "Ce royaume adopta le christianisme au IVe siècle."],
      "difficulty": 4
    },
    {
      "id": 1736,
      "roundAnswer": "MÉROÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "É"}
      ],
      "roundTips": "Son royaume travaillait le fer à grande échelle, ce qui lui valut le surnom de « Birmingham de l'Afrique ».",
      "roundListIndices": ["Quelle cité du Soudan fut la capitale du royaume de Koush, célèbre pour ses pyramides pointues ?", "On y compte plus de deux cents pyramides."],
      "difficulty": 4
    },
    {
      "id": 1737,
      "roundAnswer": "KAIROUAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KAI"},
        {"displayOrder": 1, "syllab": "ROU"},
        {"displayOrder": 2, "syllab": "AN"}
      ],
      "roundTips": "Ses tapis noués sont célèbres dans tout le Maghreb.",
      "roundListIndices": ["Quelle ville de Tunisie, fondée en 670, abrite l'une des plus anciennes grandes mosquées d'Afrique du Nord ?", "Elle passe pour une ville sainte de l'islam maghrébin."],
      "difficulty": 4
    },
    {
      "id": 1738,
      "roundAnswer": "ALHAMBRA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "HAM"},
        {"displayOrder": 2, "syllab": "BRA"}
      ],
      "roundTips": "Son nom vient de l'arabe et signifie « la rouge », d'après la couleur de ses murs.",
      "roundListIndices": ["Quel palais des rois nasrides domine la ville de Grenade ?", "Sa cour des Lions entoure une fontaine portée par douze lions de marbre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1739,
      "roundAnswer": "CORDOUE",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "DOUE"}],
      "roundTips": "Averroès et Maïmonide y sont nés au XIIe siècle.",
      "roundListIndices": ["Quelle ville d'Andalousie fut la capitale d'un califat omeyyade au Xe siècle ?", "Sa grande mosquée abrite une forêt de colonnes et d'arcs bicolores."],
      "difficulty": 4
    },
    {
      "id": 1740,
      "roundAnswer": "TOLÈDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TO"},
        {"displayOrder": 1, "syllab": "LÈ"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Au XIIe siècle, des savants y traduisaient des livres arabes en latin.",
      "roundListIndices": ["Quelle ville de Castille, perchée au-dessus du Tage, fut célèbre pour ses lames d'acier ?", "Le Greco y vécut et en peignit une vue orageuse."],
      "difficulty": 4
    },
    {
      "id": 1741,
      "roundAnswer": "SARAGOSSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "GOS"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Son nom vient de celui de l'empereur romain qui la refonda, César Auguste.",
      "roundListIndices": ["Quelle ville d'Aragon soutint deux sièges terribles contre les troupes napoléoniennes en 1808 et 1809 ?", "Sa basilique du Pilar se dresse au bord de l'Èbre."],
      "difficulty": 4
    },
    {
      "id": 1742,
      "roundAnswer": "COMPOSTELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COM"},
        {"displayOrder": 1, "syllab": "POS"},
        {"displayOrder": 2, "syllab": "TEL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Ses chemins sont inscrits au patrimoine mondial de l'UNESCO.",
      "roundListIndices": ["Quelle ville de Galice est le but d'un célèbre pèlerinage, sur la tombe supposée de l'apôtre Jacques ?", "Les pèlerins portent une coquille sur leur sac."],
      "difficulty": 4
    },
    {
      "id": 1743,
      "roundAnswer": "CONQUES",
      "roundRings": [{"displayOrder": 0, "syllab": "CON"}, {"displayOrder": 1, "syllab": "QUES"}],
      "roundTips": "Pierre Soulages a dessiné les vitraux de l'abbatiale, posés en 1994.",
      "roundListIndices": ["Quel village de l'Aveyron, étape vers Compostelle, garde la statue-reliquaire en or de sainte Foy ?", "Son abbatiale romane a un tympan du Jugement dernier très célèbre."],
      "difficulty": 4
    },
    {
      "id": 1744,
      "roundAnswer": "VÉZELAY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VÉ"},
        {"displayOrder": 1, "syllab": "ZE"},
        {"displayOrder": 2, "syllab": "LAY"}
      ],
      "roundTips": "Romain Rolland y passa ses dernières années ; l'écrivain Jules Roy y est enterré.",
      "roundListIndices": ["Sur quelle colline de Bourgogne saint Bernard prêcha-t-il la deuxième croisade en 1146 ?", "Sa basilique est dédiée à Marie-Madeleine."],
      "difficulty": 4
    },
    {
      "id": 1745,
      "roundAnswer": "CLUNY",
      "roundRings": [{"displayOrder": 0, "syllab": "CLU"}, {"displayOrder": 1, "syllab": "NY"}],
      "roundTips": "Elle fut vendue comme bien national et en grande partie démolie après la Révolution.",
      "roundListIndices": ["Quelle abbaye bourguignonne, fondée en 910, fut la tête d'un immense réseau de monastères ?", "Son église fut la plus grande de la chrétienté jusqu'à la reconstruction de Saint-Pierre de Rome."],
      "difficulty": 4
    },
    {
      "id": 1746,
      "roundAnswer": "CÎTEAUX",
      "roundRings": [{"displayOrder": 0, "syllab": "CÎ"}, {"displayOrder": 1, "syllab": "TEAUX"}],
      "roundTips": "Ses moines fabriquent encore un fromage à pâte pressée.",
      "roundListIndices": ["Quelle abbaye, fondée en 1098 près de Dijon, a donné son nom à l'ordre cistercien ?", "Saint Bernard y entra en 1112 avant de fonder Clairvaux."],
      "difficulty": 4
    },
    {
      "id": 1747,
      "roundAnswer": "FONTEVRAUD",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FON"},
        {"displayOrder": 1, "syllab": "TE"},
        {"displayOrder": 2, "syllab": "VRAUD"}
      ],
      "roundTips": "Après la Révolution, elle servit de prison jusqu'en 1963.",
      "roundListIndices": ["Dans quelle abbaye de l'Anjou reposent Aliénor d'Aquitaine et Richard Cœur de Lion ?", "Elle était dirigée par une abbesse, même sur les moines."],
      "difficulty": 4
    },
    {
      "id": 1748,
      "roundAnswer": "MONTESSORI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MON"},
        {"displayOrder": 1, "syllab": "TES"},
        {"displayOrder": 2, "syllab": "SO"},
        {"displayOrder": 3, "syllab": "RI"}
      ],
      "roundTips": "Son portrait a figuré sur l'ancien billet italien de mille lires.",
      "roundListIndices": ["Quelle médecin italienne a donné son nom à une pédagogie qui laisse l'enfant apprendre à son rythme ?", "Elle ouvrit sa première « Maison des enfants » à Rome en 1907."],
      "difficulty": 3
    },
    {
      "id": 1749,
      "roundAnswer": "FREINET",
      "roundRings": [{"displayOrder": 0, "syllab": "FREI"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Sa pédagogie met en avant la coopération et l'expression libre des enfants.",
      "roundListIndices": ["Quel instituteur français a fait imprimer à ses élèves leur propre journal de classe ?", "Il enseignait à Bar-sur-Loup, puis à Vence."],
      "difficulty": 3
    },
    {
      "id": 1750,
      "roundAnswer": "SORBONNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SOR"},
        {"displayOrder": 1, "syllab": "BON"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle fut l'un des foyers de la révolte étudiante de Mai 68.",
      "roundListIndices": ["Quel collège parisien, fondé au XIIIe siècle par le chapelain de Saint Louis, a donné son nom à une université ?", "Richelieu y est enterré, dans la chapelle."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1751,
      "roundAnswer": "CONSERVATOIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "SER"},
        {"displayOrder": 2, "syllab": "VA"},
        {"displayOrder": 3, "syllab": "TOI"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Le mot vient de l'italien : les premiers, à Naples, recueillaient des orphelins pour leur apprendre la musique.",
      "roundListIndices": ["Comment appelle-t-on l'école où l'on apprend la musique, la danse ou l'art dramatique ?", "Celui de Paris fut créé par la Convention en 1795."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1752,
      "roundAnswer": "CORRESPONDANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "RES"},
        {"displayOrder": 2, "syllab": "PON"},
        {"displayOrder": 3, "syllab": "DAN"},
        {"displayOrder": 4, "syllab": "CE"}
      ],
      "roundTips": "Dans le métro, c'est aussi le changement de ligne.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble des lettres échangées par deux personnes ?", "Celle de Madame de Sévigné avec sa fille est restée célèbre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1753,
      "roundAnswer": "BIOGRAPHIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BIO"},
        {"displayOrder": 1, "syllab": "GRA"},
        {"displayOrder": 2, "syllab": "PHIE"}
      ],
      "roundTips": "Plutarque en écrivit des dizaines, les « Vies parallèles », comparant Grecs et Romains.",
      "roundListIndices": ["Comment appelle-t-on le récit de la vie d'une personne ?", "Quand on l'écrit soi-même, c'est une autobiographie."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1754,
      "roundAnswer": "DÉDICACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DÉ"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Au XVIIe siècle, celle d'un livre à un grand seigneur rapportait souvent une pension.",
      "roundListIndices": ["Comment appelle-t-on le mot écrit par un auteur sur un livre pour la personne à qui il l'offre ?", "Les auteurs en signent dans les salons du livre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1755,
      "roundAnswer": "MANUSCRIT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "NUS"},
        {"displayOrder": 2, "syllab": "CRIT"}
      ],
      "roundTips": "Celui de « Notre-Dame de Paris », de Victor Hugo, est conservé à la Bibliothèque nationale.",
      "roundListIndices": ["Comment appelle-t-on un texte écrit à la main ?", "Les moines copistes en recopiaient dans les scriptoriums."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1756,
      "roundAnswer": "ALMANACH",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "NACH"}
      ],
      "roundTips": "« L'Almanach Vermot », créé en 1886, est célèbre pour ses blagues.",
      "roundListIndices": ["Comment appelle-t-on un calendrier annuel accompagné de conseils, de dictons et de prévisions ?", "Celui du facteur était autrefois vendu de porte en porte en fin d'année."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1757,
      "roundAnswer": "GLOSSAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GLOS"},
        {"displayOrder": 1, "syllab": "SAI"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Au Moyen Âge, les gloses étaient des explications écrites dans les marges des textes.",
      "roundListIndices": ["Comment appelle-t-on la liste, à la fin d'un livre, des mots rares expliqués ?", "Il ressemble à un petit dictionnaire."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1758,
      "roundAnswer": "ÉDITORIAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "TO"},
        {"displayOrder": 3, "syllab": "RIAL"}
      ],
      "roundTips": "Il est souvent signé, contrairement aux simples brèves.",
      "roundListIndices": ["Comment appelle-t-on l'article qui donne l'opinion d'un journal, souvent en première page ?", "Son auteur est souvent le directeur de la rédaction."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1759,
      "roundAnswer": "CARICATURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "TU"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Le mot vient de l'italien « caricare », charger.",
      "roundListIndices": ["Comment appelle-t-on un dessin qui grossit les traits d'une personne pour s'en moquer ?", "Le dessinateur Philipon représenta Louis-Philippe en poire."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1760,
      "roundAnswer": "MANGA",
      "roundRings": [{"displayOrder": 0, "syllab": "MAN"}, {"displayOrder": 1, "syllab": "GA"}],
      "roundTips": "La France est l'un des plus grands pays lecteurs de ce genre hors du Japon.",
      "roundListIndices": ["Comment appelle-t-on la bande dessinée japonaise ?", "On la lit de droite à gauche."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1761,
      "roundAnswer": "GRAFFITI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GRAF"},
        {"displayOrder": 1, "syllab": "FI"},
        {"displayOrder": 2, "syllab": "TI"}
      ],
      "roundTips": "Le mot vient de l'italien « graffiare », griffer.",
      "roundListIndices": ["Comment appelle-t-on une inscription ou un dessin tracé sur un mur ?", "Ceux de Pompéi nous racontent la vie quotidienne des Romains."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1762,
      "roundAnswer": "POCHOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "PO"}, {"displayOrder": 1, "syllab": "CHOIR"}],
      "roundTips": "Les préhistoriques faisaient déjà des mains en négatif en soufflant de la couleur autour.",
      "roundListIndices": ["Comment appelle-t-on une plaque découpée à travers laquelle on peint un motif ?", "Banksy et Miss.Tic en ont fait leur technique."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1763,
      "roundAnswer": "MOSAÏQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "SAÏ"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Celles de la basilique Saint-Vital de Ravenne représentent l'empereur Justinien et sa cour.",
      "roundListIndices": ["Comment appelle-t-on un décor fait de petits cubes de pierre ou de verre assemblés ?", "Les petits cubes s'appellent des tesselles."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1764,
      "roundAnswer": "CÉRAMIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CÉ"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Le mot vient du grec « keramos », l'argile.",
      "roundListIndices": ["Comment appelle-t-on l'art de façonner et de cuire l'argile ?", "La porcelaine de Limoges en est une forme raffinée."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1765,
      "roundAnswer": "FAÏENCE",
      "roundRings": [{"displayOrder": 0, "syllab": "FAÏEN"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Celle de Quimper est décorée de petits Bretons en costume.",
      "roundListIndices": ["Comment appelle-t-on une poterie recouverte d'un émail blanc et opaque ?", "Son nom vient de la ville italienne de Faenza."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1766,
      "roundAnswer": "PORCELAINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POR"},
        {"displayOrder": 1, "syllab": "CE"},
        {"displayOrder": 2, "syllab": "LAI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Son nom vient d'un coquillage, la porcelaine, dont elle rappelle l'éclat.",
      "roundListIndices": ["Quelle céramique blanche et translucide fut inventée en Chine ?", "Elle se fabrique avec une argile blanche, le kaolin."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1767,
      "roundAnswer": "VANNERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VAN"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "C'est l'un des plus anciens artisanats connus, antérieur à la poterie.",
      "roundListIndices": ["Comment appelle-t-on l'art de tresser l'osier pour faire des paniers ?", "On y travaille aussi le rotin et le jonc."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1768,
      "roundAnswer": "FORGERON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FOR"},
        {"displayOrder": 1, "syllab": "GE"},
        {"displayOrder": 2, "syllab": "RON"}
      ],
      "roundTips": "« C'est en forgeant qu'on devient … », dit le proverbe.",
      "roundListIndices": ["Comment appelle-t-on l'artisan qui travaille le fer chauffé à coups de marteau sur l'enclume ?", "Héphaïstos en était un chez les dieux."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1769,
      "roundAnswer": "SABOTIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "BO"},
        {"displayOrder": 2, "syllab": "TIER"}
      ],
      "roundTips": "On raconte que les ouvriers jetaient ces chaussures dans les machines, d'où le mot « sabotage ».",
      "roundListIndices": ["Comment appelait-on l'artisan qui fabriquait des chaussures de bois ?", "Il creusait le bois de hêtre ou de noyer."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1770,
      "roundAnswer": "TONNEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "TON"}, {"displayOrder": 1, "syllab": "NEAU"}],
      "roundTips": "La barrique bordelaise contient 225 litres.",
      "roundListIndices": ["Comment appelle-t-on le grand récipient de bois cerclé qui sert à conserver le vin ?", "Les Gaulois en furent, dit-on, les inventeurs."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1771,
      "roundAnswer": "MOULIN",
      "roundRings": [{"displayOrder": 0, "syllab": "MOU"}, {"displayOrder": 1, "syllab": "LIN"}],
      "roundTips": "Celui de Daudet, à Fontvieille, lui inspira des lettres célèbres.",
      "roundListIndices": ["Comment appelle-t-on le bâtiment dont les ailes ou la roue font tourner une meule ?", "Don Quichotte les prend pour des géants."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1772,
      "roundAnswer": "LAVOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "VOIR"}],
      "roundTips": "Une loi de 1851 encouragea les communes à en construire pour l'hygiène.",
      "roundListIndices": ["Comment appelle-t-on le bassin public où l'on lavait le linge autrefois ?", "Les lavandières y battaient le linge au battoir."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1773,
      "roundAnswer": "PIGEONNIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "GEON"},
        {"displayOrder": 2, "syllab": "NIER"}
      ],
      "roundTips": "Leur fiente, appelée colombine, servait d'engrais très recherché.",
      "roundListIndices": ["Comment appelle-t-on la tour, souvent ronde, où nichent des oiseaux élevés pour leur chair et leur fiente ?", "Avant la Révolution, en avoir un était un privilège de seigneur."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1774,
      "roundAnswer": "BEFFROI",
      "roundRings": [{"displayOrder": 0, "syllab": "BEF"}, {"displayOrder": 1, "syllab": "FROI"}],
      "roundTips": "Vingt-trois beffrois du nord de la France sont inscrits au patrimoine mondial.",
      "roundListIndices": ["Comment appelle-t-on la tour qui symbolisait la liberté d'une ville du Nord au Moyen Âge ?", "Celui de Lille est le plus haut de France."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1775,
      "roundAnswer": "SCHUBERT",
      "roundRings": [{"displayOrder": 0, "syllab": "SCHU"}, {"displayOrder": 1, "syllab": "BERT"}],
      "roundTips": "Sa « Symphonie inachevée » ne compte que deux mouvements complets.",
      "roundListIndices": ["Quel compositeur viennois a écrit « La Jeune Fille et la Mort » et plus de six cents lieder ?", "Il mourut à 31 ans, en 1828."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1776,
      "roundAnswer": "SCHUMANN",
      "roundRings": [{"displayOrder": 0, "syllab": "SCHU"}, {"displayOrder": 1, "syllab": "MANN"}],
      "roundTips": "Une blessure à la main, peut-être due à un appareil pour l'entraîner, brisa sa carrière de pianiste.",
      "roundListIndices": ["Quel compositeur romantique allemand épousa la pianiste Clara Wieck ?", "Il composa les « Scènes d'enfants », dont la célèbre « Rêverie »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1777,
      "roundAnswer": "MAHLER",
      "roundRings": [{"displayOrder": 0, "syllab": "MAH"}, {"displayOrder": 1, "syllab": "LER"}],
      "roundTips": "Son « Adagietto » de la Cinquième Symphonie accompagne le film « Mort à Venise ».",
      "roundListIndices": ["Quel compositeur autrichien a écrit la « Symphonie des Mille » ?", "Il dirigea l'Opéra de Vienne de 1897 à 1907."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1778,
      "roundAnswer": "SMETANA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SME"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "NA"}
      ],
      "roundTips": "Devenu complètement sourd, il continua pourtant à composer.",
      "roundListIndices": ["Quel compositeur tchèque a décrit le cours de la Vltava dans un célèbre poème symphonique ?", "Ce poème fait partie du cycle « Ma patrie »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1779,
      "roundAnswer": "SIBELIUS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "BE"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "US"}
      ],
      "roundTips": "Il cessa presque de composer pendant les trente dernières années de sa vie.",
      "roundListIndices": ["Quel compositeur finlandais a écrit « Finlandia », devenu un hymne patriotique ?", "Un monument d'orgues d'acier lui rend hommage à Helsinki."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1780,
      "roundAnswer": "RACHMANINOV",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RACH"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "NOV"}
      ],
      "roundTips": "Il avait composé ce concerto après une dépression soignée par l'hypnose.",
      "roundListIndices": ["Quel pianiste et compositeur russe, aux mains immenses, a écrit un célèbre Deuxième Concerto pour piano ?", "Il quitta la Russie après la révolution de 1917."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1781,
      "roundAnswer": "STRAVINSKY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STRA"},
        {"displayOrder": 1, "syllab": "VINS"},
        {"displayOrder": 2, "syllab": "KY"}
      ],
      "roundTips": "Il composa aussi « L'Oiseau de feu » et « Petrouchka ».",
      "roundListIndices": ["Quel compositeur provoqua un scandale en 1913 avec « Le Sacre du printemps » ?", "Les Ballets russes de Diaghilev créèrent l'œuvre au théâtre des Champs-Élysées."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1782,
      "roundAnswer": "PROKOFIEV",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "KO"},
        {"displayOrder": 2, "syllab": "FIEV"}
      ],
      "roundTips": "Il mourut le même jour que Staline, le 5 mars 1953.",
      "roundListIndices": ["Quel compositeur russe a écrit « Pierre et le Loup » pour faire découvrir les instruments aux enfants ?", "Chaque personnage y est joué par un instrument : le chat par la clarinette."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1783,
      "roundAnswer": "SATIE",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "TIE"}],
      "roundTips": "Il avait noté sur une de ses partitions de jouer « comme un rossignol qui a mal aux dents ».",
      "roundListIndices": ["Quel compositeur d'Arcueil a écrit les « Gymnopédies » ?", "Il portait toujours un costume de velours et un parapluie."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1784,
      "roundAnswer": "POULENC",
      "roundRings": [{"displayOrder": 0, "syllab": "POU"}, {"displayOrder": 1, "syllab": "LENC"}],
      "roundTips": "Un pèlerinage à Rocamadour, en 1936, ranima sa foi et changea sa musique.",
      "roundListIndices": ["Quel compositeur du groupe des Six a écrit l'opéra « Dialogues des carmélites » ?", "Il composa aussi « Le Bal masqué » et un célèbre Concerto pour orgue."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1785,
      "roundAnswer": "OFFENBACH",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OF"},
        {"displayOrder": 1, "syllab": "FEN"},
        {"displayOrder": 2, "syllab": "BACH"}
      ],
      "roundTips": "Il mourut avant la création de son seul grand opéra, « Les Contes d'Hoffmann ».",
      "roundListIndices": ["Quel compositeur d'opérettes a écrit « La Belle Hélène » et « La Vie parisienne » ?", "Il était né à Cologne, fils d'un chantre de synagogue."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1786,
      "roundAnswer": "GOUNOD",
      "roundRings": [{"displayOrder": 0, "syllab": "GOU"}, {"displayOrder": 1, "syllab": "NOD"}],
      "roundTips": "Sa « Marche funèbre d'une marionnette » servit de générique à Alfred Hitchcock.",
      "roundListIndices": ["Quel compositeur a écrit l'opéra « Faust » et un célèbre « Ave Maria » sur un prélude de Bach ?", "Son opéra « Roméo et Juliette » fut créé en 1867."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1787,
      "roundAnswer": "MASSENET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAS"},
        {"displayOrder": 1, "syllab": "SE"},
        {"displayOrder": 2, "syllab": "NET"}
      ],
      "roundTips": "Il enseigna la composition au Conservatoire de Paris pendant près de vingt ans.",
      "roundListIndices": ["Quel compositeur a écrit les opéras « Manon » et « Werther » ?", "La « Méditation » de son opéra « Thaïs » est un morceau de violon célèbre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1788,
      "roundAnswer": "RAMEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "MEAU"}],
      "roundTips": "Il ne composa son premier opéra qu'à cinquante ans.",
      "roundListIndices": ["Quel compositeur du XVIIIe siècle a écrit « Les Indes galantes » et un grand traité d'harmonie ?", "Il était né à Dijon en 1683."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1789,
      "roundAnswer": "LULLY",
      "roundRings": [{"displayOrder": 0, "syllab": "LUL"}, {"displayOrder": 1, "syllab": "LY"}],
      "roundTips": "Il mourut d'une gangrène après s'être frappé le pied avec son bâton de direction.",
      "roundListIndices": ["Quel compositeur florentin devint le maître de la musique de Louis XIV ?", "Il composa la musique du « Bourgeois gentilhomme » avec Molière."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1790,
      "roundAnswer": "COUPERIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COU"},
        {"displayOrder": 1, "syllab": "PE"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Sa famille compta des organistes de Saint-Gervais pendant près de deux siècles.",
      "roundListIndices": ["Quel claveciniste, surnommé « le Grand », a composé « Les Barricades mystérieuses » ?", "Il écrivit un traité, « L'Art de toucher le clavecin »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1791,
      "roundAnswer": "PURCELL",
      "roundRings": [{"displayOrder": 0, "syllab": "PUR"}, {"displayOrder": 1, "syllab": "CELL"}],
      "roundTips": "Sa musique pour les funérailles de la reine Marie fut jouée à ses propres obsèques, peu après.",
      "roundListIndices": ["Quel compositeur anglais du XVIIe siècle a écrit l'opéra « Didon et Énée » ?", "Il fut organiste de l'abbaye de Westminster."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1792,
      "roundAnswer": "MONTEVERDI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MON"},
        {"displayOrder": 1, "syllab": "TE"},
        {"displayOrder": 2, "syllab": "VER"},
        {"displayOrder": 3, "syllab": "DI"}
      ],
      "roundTips": "Ses livres de madrigaux marquent le passage de la Renaissance au baroque.",
      "roundListIndices": ["Quel compositeur italien a écrit « L'Orfeo », l'un des premiers opéras, en 1607 ?", "Il fut maître de chapelle à Saint-Marc de Venise."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1793,
      "roundAnswer": "PALESTRINA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LES"},
        {"displayOrder": 2, "syllab": "TRI"},
        {"displayOrder": 3, "syllab": "NA"}
      ],
      "roundTips": "La légende veut que cette messe ait sauvé la polyphonie menacée par le concile de Trente.",
      "roundListIndices": ["Quel compositeur de la Renaissance romaine a écrit la « Messe du pape Marcel » ?", "Il porte le nom de sa ville natale, près de Rome."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1794,
      "roundAnswer": "GERSHWIN",
      "roundRings": [{"displayOrder": 0, "syllab": "GERSH"}, {"displayOrder": 1, "syllab": "WIN"}],
      "roundTips": "Il mourut à 38 ans d'une tumeur au cerveau.",
      "roundListIndices": ["Quel compositeur américain a écrit « Rhapsody in Blue » et l'opéra « Porgy and Bess » ?", "Il composa aussi « Un Américain à Paris »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1795,
      "roundAnswer": "BERNSTEIN",
      "roundRings": [{"displayOrder": 0, "syllab": "BERNS"}, {"displayOrder": 1, "syllab": "TEIN"}],
      "roundTips": "Il dirigea la Neuvième de Beethoven à Berlin en décembre 1989, pour fêter la chute du Mur.",
      "roundListIndices": ["Quel chef d'orchestre et compositeur américain a écrit la musique de « West Side Story » ?", "Il dirigea longtemps l'Orchestre philharmonique de New York."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1796,
      "roundAnswer": "BRASSENS",
      "roundRings": [{"displayOrder": 0, "syllab": "BRAS"}, {"displayOrder": 1, "syllab": "SENS"}],
      "roundTips": "Il reçut le grand prix de poésie de l'Académie française en 1967.",
      "roundListIndices": ["Quel chanteur sétois a écrit « Les Copains d'abord » et « La Mauvaise Réputation » ?", "Il s'accompagnait toujours à la guitare, sa pipe à portée de main."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1797,
      "roundAnswer": "GAINSBOURG",
      "roundRings": [{"displayOrder": 0, "syllab": "GAINS"}, {"displayOrder": 1, "syllab": "BOURG"}],
      "roundTips": "Sa maison de la rue de Verneuil, couverte de graffitis, est devenue un musée.",
      "roundListIndices": ["Quel auteur-compositeur a écrit « La Javanaise » et « Le Poinçonneur des Lilas » ?", "Il brûla un billet de 500 francs à la télévision en 1984."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1798,
      "roundAnswer": "BARBARA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BAR"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "RA"}
      ],
      "roundTips": "« Göttingen », écrite en 1964, fut un geste de réconciliation franco-allemande.",
      "roundListIndices": ["Quelle chanteuse à la voix grave et vêtue de noir a écrit « L'Aigle noir » et « Göttingen » ?", "Elle chantait souvent seule au piano."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1799,
      "roundAnswer": "TRENET",
      "roundRings": [{"displayOrder": 0, "syllab": "TRE"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Il était né à Narbonne, où sa maison natale se visite.",
      "roundListIndices": ["Quel chanteur, surnommé « le fou chantant », a écrit « La Mer » et « Y'a d'la joie » ?", "Il aurait écrit « La Mer » dans un train, le long de l'étang de Thau."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1800,
      "roundAnswer": "AZNAVOUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AZ"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "VOUR"}
      ],
      "roundTips": "Il a écrit plus d'un millier de chansons en plusieurs langues.",
      "roundListIndices": ["Quel chanteur a écrit « La Bohème » et « Emmenez-moi » ?", "Ses parents étaient des réfugiés arméniens."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1801,
      "roundAnswer": "FERRAT",
      "roundRings": [{"displayOrder": 0, "syllab": "FER"}, {"displayOrder": 1, "syllab": "RAT"}],
      "roundTips": "Sa chanson « Nuit et brouillard », en 1963, rendait hommage aux déportés.",
      "roundListIndices": ["Quel chanteur a mis en musique les poèmes d'Aragon, comme « Que serais-je sans toi » ?", "Il vivait à Antraigues-sur-Volane, en Ardèche."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1802,
      "roundAnswer": "BÉCAUD",
      "roundRings": [{"displayOrder": 0, "syllab": "BÉ"}, {"displayOrder": 1, "syllab": "CAUD"}],
      "roundTips": "Il composa aussi « L'important c'est la rose ».",
      "roundListIndices": ["Quel chanteur, surnommé « Monsieur 100 000 volts », a chanté « Et maintenant » ?", "Ses concerts à l'Olympia faisaient, dit-on, casser les fauteuils."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1803,
      "roundAnswer": "MOUSTAKI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MOUS"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "KI"}
      ],
      "roundTips": "Il fut quelque temps le compagnon d'Édith Piaf, à la fin des années 1950.",
      "roundListIndices": ["Quel chanteur né à Alexandrie a écrit « Le Métèque » et « Milord » pour Édith Piaf ?", "Il chantait d'une voix douce, la barbe blanche."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1804,
      "roundAnswer": "REGGIANI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "REG"},
        {"displayOrder": 1, "syllab": "GIA"},
        {"displayOrder": 2, "syllab": "NI"}
      ],
      "roundTips": "Il devint chanteur à plus de quarante ans, encouragé par Barbara.",
      "roundListIndices": ["Quel acteur et chanteur a interprété « Il suffirait de presque rien » et « Le Déserteur » ?", "Il était né en Émilie-Romagne, en Italie, en 1922."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1805,
      "roundAnswer": "TRUFFAUT",
      "roundRings": [{"displayOrder": 0, "syllab": "TRUF"}, {"displayOrder": 1, "syllab": "FAUT"}],
      "roundTips": "Il publia un livre d'entretiens avec Alfred Hitchcock, devenu une bible des cinéastes.",
      "roundListIndices": ["Quel cinéaste de la Nouvelle Vague a réalisé « Les Quatre Cents Coups » ?", "Son double à l'écran, Antoine Doinel, était joué par Jean-Pierre Léaud."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1806,
      "roundAnswer": "GODARD",
      "roundRings": [{"displayOrder": 0, "syllab": "GO"}, {"displayOrder": 1, "syllab": "DARD"}],
      "roundTips": "Il avait été critique aux « Cahiers du cinéma » avant de passer derrière la caméra.",
      "roundListIndices": ["Quel cinéaste a réalisé « À bout de souffle » avec Jean-Paul Belmondo en 1960 ?", "Il tourna aussi « Pierrot le Fou » et « Le Mépris »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1807,
      "roundAnswer": "TATI",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "TI"}],
      "roundTips": "Pour « Playtime », il fit construire une ville entière de verre et d'acier, surnommée Tativille.",
      "roundListIndices": ["Quel cinéaste a créé le personnage de Monsieur Hulot, à la pipe et au pantalon trop court ?", "« Mon oncle » reçut l'Oscar du meilleur film étranger en 1959."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1808,
      "roundAnswer": "CARNÉ",
      "roundRings": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "NÉ"}],
      "roundTips": "Le film fut tourné pendant l'Occupation, en partie dans les studios de la Victorine à Nice.",
      "roundListIndices": ["Quel cinéaste a réalisé « Les Enfants du paradis » avec Arletty ?", "Jacques Prévert écrivit les dialogues de plusieurs de ses films."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1809,
      "roundAnswer": "COCTEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "COC"}, {"displayOrder": 1, "syllab": "TEAU"}],
      "roundTips": "Il décora de fresques la chapelle Saint-Pierre de Villefranche-sur-Mer.",
      "roundListIndices": ["Quel poète et cinéaste a réalisé « La Belle et la Bête » en 1946 ?", "Jean Marais y jouait la Bête."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1810,
      "roundAnswer": "VARDA",
      "roundRings": [{"displayOrder": 0, "syllab": "VAR"}, {"displayOrder": 1, "syllab": "DA"}],
      "roundTips": "Elle reçut un Oscar d'honneur en 2017.",
      "roundListIndices": ["Quelle cinéaste a réalisé « Cléo de 5 à 7 » et « Les Glaneurs et la Glaneuse » ?", "On la surnommait la grand-mère de la Nouvelle Vague."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1811,
      "roundAnswer": "MELVILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MEL"},
        {"displayOrder": 1, "syllab": "VIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Il tourna aussi « L'Armée des ombres », sur la Résistance.",
      "roundListIndices": ["Quel cinéaste français a réalisé « Le Samouraï » avec Alain Delon ?", "Il avait pris le nom de l'auteur de « Moby Dick »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1812,
      "roundAnswer": "CLOUZOT",
      "roundRings": [{"displayOrder": 0, "syllab": "CLOU"}, {"displayOrder": 1, "syllab": "ZOT"}],
      "roundTips": "Son film « Le Salaire de la peur » obtint la Palme d'or et l'Ours d'or en 1953.",
      "roundListIndices": ["Quel cinéaste a réalisé « Le Salaire de la peur » et « Les Diaboliques » ?", "On le surnommait parfois le Hitchcock français."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1813,
      "roundAnswer": "KUROSAWA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KU"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "SA"},
        {"displayOrder": 3, "syllab": "WA"}
      ],
      "roundTips": "« Les Sept Samouraïs » fut refait en western sous le titre « Les Sept Mercenaires ».",
      "roundListIndices": ["Quel cinéaste japonais a réalisé « Les Sept Samouraïs » ?", "« Rashōmon » lui valut le Lion d'or à Venise en 1951."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1814,
      "roundAnswer": "FELLINI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FEL"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NI"}
      ],
      "roundTips": "Le mot « paparazzi » vient d'un photographe de ce film, Paparazzo.",
      "roundListIndices": ["Quel cinéaste italien a réalisé « La dolce vita » et « Huit et demi » ?", "Anita Ekberg s'y baigne dans la fontaine de Trevi."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1815,
      "roundAnswer": "BERGMAN",
      "roundRings": [{"displayOrder": 0, "syllab": "BERG"}, {"displayOrder": 1, "syllab": "MAN"}],
      "roundTips": "Il dirigea aussi le Théâtre royal dramatique de Stockholm.",
      "roundListIndices": ["Quel cinéaste suédois a réalisé « Le Septième Sceau », où un chevalier joue aux échecs avec la Mort ?", "Il vécut longtemps sur l'île de Fårö, dans la Baltique."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1816,
      "roundAnswer": "CHAPLIN",
      "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "PLIN"}],
      "roundTips": "Il finit sa vie en Suisse, à Corsier-sur-Vevey.",
      "roundListIndices": ["Quel acteur et cinéaste a créé le personnage de Charlot ?", "Il tourna « Les Temps modernes » et « Le Dictateur »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1817,
      "roundAnswer": "KEATON",
      "roundRings": [{"displayOrder": 0, "syllab": "KEA"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "La façade d'une maison tombant sur lui, une fenêtre passant juste autour de son corps, est restée célèbre.",
      "roundListIndices": ["Quel acteur du cinéma muet, surnommé « l'homme qui ne rit jamais », a réalisé « Le Mécano de la General » ?", "Il exécutait lui-même ses cascades les plus dangereuses."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1818,
      "roundAnswer": "HITCHCOCK",
      "roundRings": [{"displayOrder": 0, "syllab": "HITCH"}, {"displayOrder": 1, "syllab": "COCK"}],
      "roundTips": "La scène de la douche de « Psychose » dure moins d'une minute mais compte plus de cinquante plans.",
      "roundListIndices": ["Quel cinéaste britannique, maître du suspense, a réalisé « Psychose » et « Les Oiseaux » ?", "Il faisait une brève apparition dans presque tous ses films."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1819,
      "roundAnswer": "KUBRICK",
      "roundRings": [{"displayOrder": 0, "syllab": "KU"}, {"displayOrder": 1, "syllab": "BRICK"}],
      "roundTips": "Pour « Barry Lyndon », il tourna des scènes à la seule lueur des bougies, avec des objectifs conçus pour la NASA.",
      "roundListIndices": ["Quel cinéaste a réalisé « 2001 : l'Odyssée de l'espace » ?", "Il tourna aussi « Orange mécanique » et « Shining »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1820,
      "roundAnswer": "EISENSTEIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EI"},
        {"displayOrder": 1, "syllab": "SENS"},
        {"displayOrder": 2, "syllab": "TEIN"}
      ],
      "roundTips": "Il théorisa le montage comme un choc d'images qui fait naître une idée.",
      "roundListIndices": ["Quel cinéaste soviétique a réalisé « Le Cuirassé Potemkine » en 1925 ?", "La scène du landau dévalant l'escalier d'Odessa est restée célèbre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1821,
      "roundAnswer": "MURNAU",
      "roundRings": [{"displayOrder": 0, "syllab": "MUR"}, {"displayOrder": 1, "syllab": "NAU"}],
      "roundTips": "La veuve de Stoker obtint en justice la destruction des copies, dont quelques-unes survécurent.",
      "roundListIndices": ["Quel cinéaste allemand a réalisé « Nosferatu le vampire » en 1922 ?", "Son film s'inspirait, sans autorisation, du « Dracula » de Bram Stoker."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1822,
      "roundAnswer": "GUITRY",
      "roundRings": [{"displayOrder": 0, "syllab": "GUI"}, {"displayOrder": 1, "syllab": "TRY"}],
      "roundTips": "Son père, Lucien, était l'un des plus grands acteurs de la Belle Époque.",
      "roundListIndices": ["Quel auteur, acteur et cinéaste a réalisé « Si Versailles m'était conté » ?", "Il fut célèbre pour ses mots d'esprit et ses cinq mariages."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1823,
      "roundAnswer": "ARLETTY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "LET"},
        {"displayOrder": 2, "syllab": "TY"}
      ],
      "roundTips": "Elle était née à Courbevoie, fille d'un ouvrier auvergnat.",
      "roundListIndices": ["Quelle actrice a lancé la réplique « Atmosphère, atmosphère, est-ce que j'ai une gueule d'atmosphère ? » ?", "Elle joue dans « Hôtel du Nord » de Marcel Carné."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1824,
      "roundAnswer": "GABIN",
      "roundRings": [{"displayOrder": 0, "syllab": "GA"}, {"displayOrder": 1, "syllab": "BIN"}],
      "roundTips": "Pendant la guerre, il s'engagea dans les Forces navales françaises libres.",
      "roundListIndices": ["Quel acteur a joué dans « Quai des brumes » et « La Grande Illusion » ?", "Il tourna aussi « Le Jour se lève » et « Un singe en hiver »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1825,
      "roundAnswer": "FERNANDEL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FER"},
        {"displayOrder": 1, "syllab": "NAN"},
        {"displayOrder": 2, "syllab": "DEL"}
      ],
      "roundTips": "Son vrai nom était Fernand Contandin.",
      "roundListIndices": ["Quel acteur marseillais au sourire chevalin a joué Don Camillo ?", "Il tourna aussi « La Vache et le Prisonnier »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1826,
      "roundAnswer": "BOURVIL",
      "roundRings": [{"displayOrder": 0, "syllab": "BOUR"}, {"displayOrder": 1, "syllab": "VIL"}],
      "roundTips": "Il chantait aussi : « La Tendresse » et « Les Crayons » sont restées célèbres.",
      "roundListIndices": ["Quel acteur a joué avec Louis de Funès dans « La Grande Vadrouille » ?", "Son nom de scène vient du village du pays de Caux où il a grandi."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1827,
      "roundAnswer": "THERMOSTAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "THER"},
        {"displayOrder": 1, "syllab": "MOS"},
        {"displayOrder": 2, "syllab": "TAT"}
      ],
      "roundTips": "Beaucoup fonctionnent avec une lame faite de deux métaux qui se dilatent différemment.",
      "roundListIndices": ["Comment appelle-t-on l'appareil qui règle automatiquement la température d'un chauffage ?", "On le trouve aussi dans les fers à repasser et les fours."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1828,
      "roundAnswer": "AIMANT",
      "roundRings": [{"displayOrder": 0, "syllab": "AI"}, {"displayOrder": 1, "syllab": "MANT"}],
      "roundTips": "La magnétite, une pierre naturelle, était déjà connue des Grecs pour cette propriété.",
      "roundListIndices": ["Comment appelle-t-on un objet qui attire le fer ?", "Son pôle nord attire le pôle sud d'un autre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1829,
      "roundAnswer": "PENDULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PEN"},
        {"displayOrder": 1, "syllab": "DU"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "La durée de ses oscillations ne dépend que de sa longueur, pas de sa masse.",
      "roundListIndices": ["Comment appelle-t-on une masse suspendue qui oscille sous l'effet de la pesanteur ?", "Celui de Foucault, au Panthéon, prouva la rotation de la Terre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1830,
      "roundAnswer": "LEVIER",
      "roundRings": [{"displayOrder": 0, "syllab": "LE"}, {"displayOrder": 1, "syllab": "VIER"}],
      "roundTips": "La brouette, les ciseaux et le casse-noix en sont des exemples.",
      "roundListIndices": ["Comment appelle-t-on une barre qui pivote sur un appui pour soulever une lourde charge ?", "Archimède disait qu'avec un point d'appui, il soulèverait le monde."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1831,
      "roundAnswer": "POULIE",
      "roundRings": [{"displayOrder": 0, "syllab": "POU"}, {"displayOrder": 1, "syllab": "LIE"}],
      "roundTips": "En en combinant plusieurs, on divise l'effort à fournir.",
      "roundListIndices": ["Comment appelle-t-on une roue à gorge où passe une corde pour soulever des charges ?", "Les grues et les puits à seau en utilisent."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1832,
      "roundAnswer": "ENGRENAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "GRE"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "La machine d'Anticythère, vieille de plus de deux mille ans, en contient des dizaines.",
      "roundListIndices": ["Comment appelle-t-on un ensemble de roues dentées qui se transmettent un mouvement ?", "Au figuré, c'est un enchaînement de faits dont on ne peut plus sortir."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1833,
      "roundAnswer": "TURBINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TUR"},
        {"displayOrder": 1, "syllab": "BI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Benoît Fourneyron en construisit une première vraiment efficace en 1827.",
      "roundListIndices": ["Comment appelle-t-on une roue à aubes que fait tourner l'eau, la vapeur ou le gaz ?", "Les barrages en abritent pour produire de l'électricité."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1834,
      "roundAnswer": "DYNAMO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DY"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "MO"}
      ],
      "roundTips": "Zénobe Gramme mit au point en 1869 une machine de ce type utilisable dans l'industrie.",
      "roundListIndices": ["Quel petit générateur, frotté par la roue, allumait autrefois les phares de vélo ?", "Elle transforme le mouvement en courant électrique."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1835,
      "roundAnswer": "BOUILLOIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOUIL"},
        {"displayOrder": 1, "syllab": "LOI"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Celles d'aujourd'hui s'arrêtent seules grâce à une lame qui se déforme à la chaleur.",
      "roundListIndices": ["Quel appareil de cuisine fait chauffer l'eau pour le thé ?", "Elle siffle parfois quand l'eau bout."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1836,
      "roundAnswer": "CAFETIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "FE"},
        {"displayOrder": 2, "syllab": "TIÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le filtre en papier fut inventé en 1908 par une ménagère de Dresde, Melitta Bentz.",
      "roundListIndices": ["Quel récipient sert à préparer ou à servir le café ?", "L'italienne, en deux parties vissées, fait monter l'eau sous pression."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1837,
      "roundAnswer": "ASPIRATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "RA"},
        {"displayOrder": 3, "syllab": "TEUR"}
      ],
      "roundTips": "Le robot qui se promène seul dans la maison en est la version moderne.",
      "roundListIndices": ["Quel appareil ménager avale la poussière ?", "Les premiers, au début du XXe siècle, passaient dans les rues tirés par des chevaux."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1838,
      "roundAnswer": "RÉFRIGÉRATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RÉ"},
        {"displayOrder": 1, "syllab": "FRI"},
        {"displayOrder": 2, "syllab": "GÉ"},
        {"displayOrder": 3, "syllab": "RA"},
        {"displayOrder": 4, "syllab": "TEUR"}
      ],
      "roundTips": "Albert Einstein a breveté en 1930 un modèle sans pièce mobile avec Leó Szilárd.",
      "roundListIndices": ["Quel appareil garde les aliments au froid ?", "On l'appelle familièrement « le frigo »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1839,
      "roundAnswer": "TIRELIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TI"},
        {"displayOrder": 1, "syllab": "RE"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "En Angleterre, on l'appelle « piggy bank », peut-être d'après une argile appelée « pygg ».",
      "roundListIndices": ["Dans quel objet, souvent en forme de cochon, les enfants glissent-ils leurs pièces ?", "Pour récupérer l'argent, il faut parfois la casser."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1840,
      "roundAnswer": "ÉVENTAIL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "VEN"},
        {"displayOrder": 2, "syllab": "TAIL"}
      ],
      "roundTips": "Ceux qui se replient en lamelles seraient nés au Japon.",
      "roundListIndices": ["Quel objet que l'on agite devant son visage permet de se rafraîchir ?", "Au XVIIIe siècle, les dames lui faisaient parler un langage secret."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1841,
      "roundAnswer": "LORGNETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LOR"},
        {"displayOrder": 1, "syllab": "GNET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Les jumelles de théâtre en sont une version à deux tubes.",
      "roundListIndices": ["Comment appelle-t-on une petite lunette pour regarder au loin, au théâtre par exemple ?", "Regarder « par le petit bout de la … », c'est voir les choses de façon étroite."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1842,
      "roundAnswer": "MONOCLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "CLE"}
      ],
      "roundTips": "Beaucoup croient que le personnage du Monopoly en porte un : il n'en a jamais eu.",
      "roundListIndices": ["Comment appelle-t-on un verre correcteur unique que l'on coince sous le sourcil ?", "Il est resté l'accessoire des aristocrates caricaturés."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1843,
      "roundAnswer": "CANNE",
      "roundRings": [{"displayOrder": 0, "syllab": "CAN"}, {"displayOrder": 1, "syllab": "NE"}],
      "roundTips": "Celle dite « à pêche » est aussi appelée gaule.",
      "roundListIndices": ["Quel bâton sert d'appui à la marche ?", "Celle de Charlot est restée célèbre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1844,
      "roundAnswer": "BRETELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BRE"},
        {"displayOrder": 1, "syllab": "TEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Dans un sac à dos, elle permet de répartir le poids sur les épaules.",
      "roundListIndices": ["Comment appelle-t-on la bande qui passe sur l'épaule pour retenir un pantalon ?", "Sur une autoroute, c'est aussi une voie de raccordement."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1845,
      "roundAnswer": "GILET",
      "roundRings": [{"displayOrder": 0, "syllab": "GI"}, {"displayOrder": 1, "syllab": "LET"}],
      "roundTips": "Celui de couleur jaune fluo est obligatoire dans toutes les voitures en France depuis 2008.",
      "roundListIndices": ["Comment appelle-t-on un vêtement sans manches porté sous la veste ?", "Celui de sauvetage se gonfle pour flotter."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1846,
      "roundAnswer": "CASQUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAS"},
        {"displayOrder": 1, "syllab": "QUET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Au golf ou au baseball, on la porte pour protéger ses yeux du soleil.",
      "roundListIndices": ["Comment appelle-t-on une coiffure à visière ?", "Celle du facteur portait autrefois un insigne."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1847,
      "roundAnswer": "ESPADRILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "DRIL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Son nom vient de l'occitan « espardenya », lié au sparte, une herbe à cordes.",
      "roundListIndices": ["Quelle chaussure de toile a une semelle de corde tressée ?", "Mauléon, au Pays basque, en est la capitale."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1848,
      "roundAnswer": "MOCASSIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "CAS"},
        {"displayOrder": 2, "syllab": "SIN"}
      ],
      "roundTips": "Son nom vient d'une langue algonquienne.",
      "roundListIndices": ["Quelle chaussure souple, sans lacets, vient des peuples amérindiens ?", "Il était fait d'une seule pièce de cuir cousue sur le dessus."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1849,
      "roundAnswer": "PANTOUFLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAN"},
        {"displayOrder": 1, "syllab": "TOU"},
        {"displayOrder": 2, "syllab": "FLE"}
      ],
      "roundTips": "La charentaise, célèbre pantoufle de feutre, vient de Charente.",
      "roundListIndices": ["Quelle chaussure d'intérieur chaude et confortable porte-t-on à la maison ?", "On la chausse en rentrant chez soi, près du feu."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1850,
      "roundAnswer": "PARURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RU"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "À la fin de cette nouvelle, on apprend que les diamants perdus étaient faux.",
      "roundListIndices": ["Comment appelle-t-on un ensemble de bijoux assortis ?", "Dans une nouvelle de Maupassant, une femme s'endette dix ans pour la rembourser."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1851,
      "roundAnswer": "BROSSE",
      "roundRings": [{"displayOrder": 0, "syllab": "BROS"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Une coupe de cheveux très courte et droite porte son nom.",
      "roundListIndices": ["Quel objet à poils sert à coiffer, nettoyer ou peindre ?", "Celle à dents fut d'abord faite de poils de porc."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1852,
      "roundAnswer": "PEIGNE",
      "roundRings": [{"displayOrder": 0, "syllab": "PEI"}, {"displayOrder": 1, "syllab": "GNE"}],
      "roundTips": "On en a retrouvé en os datant de la préhistoire.",
      "roundListIndices": ["Quel objet à dents sert à démêler les cheveux ?", "« Passer au … fin », c'est examiner dans les moindres détails."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1853,
      "roundAnswer": "SAVON",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "VON"}],
      "roundTips": "Colbert en réglementa la fabrication en 1688.",
      "roundListIndices": ["Quel produit fabriqué à partir de graisse et de soude sert à se laver ?", "Celui de Marseille contient au moins 72 % d'huile."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1854,
      "roundAnswer": "DENTIFRICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DEN"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "FRI"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Les Égyptiens en fabriquaient déjà avec des cendres et des coquilles broyées.",
      "roundListIndices": ["Quelle pâte met-on sur la brosse à dents ?", "Il contient souvent du fluor contre les caries."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1855,
      "roundAnswer": "OUZBÉKISTAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OUZ"},
        {"displayOrder": 1, "syllab": "BÉ"},
        {"displayOrder": 2, "syllab": "KIS"},
        {"displayOrder": 3, "syllab": "TAN"}
      ],
      "roundTips": "La mer d'Aral, à sa frontière, a perdu l'essentiel de son eau depuis les années 1960.",
      "roundListIndices": ["Dans quel pays d'Asie centrale se trouvent Boukhara et Khiva ?", "C'est l'un des deux seuls pays du monde entourés uniquement de pays sans accès à la mer."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1856,
      "roundAnswer": "BHOUTAN",
      "roundRings": [{"displayOrder": 0, "syllab": "BHOU"}, {"displayOrder": 1, "syllab": "TAN"}],
      "roundTips": "Ses forêts absorbent plus de gaz carbonique que le pays n'en émet.",
      "roundListIndices": ["Quel royaume de l'Himalaya mesure son développement par le « bonheur national brut » ?", "Sa capitale est Thimphou."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1857,
      "roundAnswer": "ÉRYTHRÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "RY"},
        {"displayOrder": 2, "syllab": "THRÉE"}
      ],
      "roundTips": "Son nom vient du grec et évoque la mer Rouge.",
      "roundListIndices": ["Quel pays de la Corne de l'Afrique a pour capitale Asmara ?", "Il a pris son indépendance de l'Éthiopie en 1993."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1858,
      "roundAnswer": "DJIBOUTI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DJI"},
        {"displayOrder": 1, "syllab": "BOU"},
        {"displayOrder": 2, "syllab": "TI"}
      ],
      "roundTips": "Sa capitale porte le même nom que lui.",
      "roundListIndices": ["Quel petit pays de la Corne de l'Afrique, ancienne colonie française, contrôle l'entrée de la mer Rouge ?", "Le lac Assal y descend à 155 mètres sous le niveau de la mer."],
      "difficulty": 4
    },
    {
      "id": 1859,
      "roundAnswer": "BÉNIN",
      "roundRings": [{"displayOrder": 0, "syllab": "BÉ"}, {"displayOrder": 1, "syllab": "NIN"}],
      "roundTips": "Sa capitale officielle est Porto-Novo, mais le gouvernement siège à Cotonou.",
      "roundListIndices": ["Quel pays d'Afrique de l'Ouest s'appelait le Dahomey jusqu'en 1975 ?", "Sa ville de Ouidah fut un grand port de la traite des esclaves."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1860,
      "roundAnswer": "MALAWI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "LA"},
        {"displayOrder": 2, "syllab": "WI"}
      ],
      "roundTips": "Son lac abrite plusieurs centaines d'espèces de cichlidés que l'on ne trouve nulle part ailleurs.",
      "roundListIndices": ["Quel pays d'Afrique australe porte le nom de son grand lac, l'un des plus riches en espèces de poissons ?", "Il s'appelait le Nyassaland sous la colonisation britannique."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1861,
      "roundAnswer": "NAMIBIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NA"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "BIE"}
      ],
      "roundTips": "Sa côte des Squelettes est jonchée d'épaves de navires.",
      "roundListIndices": ["Quel pays d'Afrique australe abrite l'un des plus vieux déserts du monde et des dunes rouges géantes ?", "Sa capitale est Windhoek."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1862,
      "roundAnswer": "SURINAME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SU"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Les Pays-Bas l'avaient obtenu des Anglais en 1667, en échange de la future New York.",
      "roundListIndices": ["Quel pays d'Amérique du Sud, voisin de la Guyane, parle officiellement néerlandais ?", "Sa capitale est Paramaribo."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1863,
      "roundAnswer": "URUGUAY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "U"},
        {"displayOrder": 1, "syllab": "RU"},
        {"displayOrder": 2, "syllab": "GUAY"}
      ],
      "roundTips": "Il fut aussi champion olympique de football en 1924 et 1928.",
      "roundListIndices": ["Quel pays remporta la première Coupe du monde de football, en 1930 ?", "Sa capitale est Montevideo."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1864,
      "roundAnswer": "ATACAMA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "MA"}
      ],
      "roundTips": "Certaines stations météo n'y ont jamais enregistré de pluie.",
      "roundListIndices": ["Quel désert du Chili est l'un des plus secs du monde ?", "De grands télescopes y sont installés, comme l'ALMA."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1865,
      "roundAnswer": "ORÉNOQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "RÉ"},
        {"displayOrder": 2, "syllab": "NO"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Par le canal naturel du Casiquiare, il est relié au bassin de l'Amazone.",
      "roundListIndices": ["Quel grand fleuve traverse le Venezuela avant de se jeter dans l'Atlantique ?", "Son delta est couvert de mangroves."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1866,
      "roundAnswer": "MÉKONG",
      "roundRings": [{"displayOrder": 0, "syllab": "MÉ"}, {"displayOrder": 1, "syllab": "KONG"}],
      "roundTips": "Son delta vietnamien est surnommé le « fleuve aux neuf dragons ».",
      "roundListIndices": ["Quel grand fleuve d'Asie du Sud-Est prend sa source au Tibet et se jette au sud du Vietnam ?", "Il traverse ou longe six pays."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1867,
      "roundAnswer": "GANGE",
      "roundRings": [{"displayOrder": 0, "syllab": "GAN"}, {"displayOrder": 1, "syllab": "GE"}],
      "roundTips": "Il forme avec le Brahmapoutre le plus grand delta du monde, au Bangladesh.",
      "roundListIndices": ["Quel fleuve sacré de l'Inde traverse Bénarès ?", "Les pèlerins s'y baignent pour se purifier."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1868,
      "roundAnswer": "INDUS",
      "roundRings": [{"displayOrder": 0, "syllab": "IN"}, {"displayOrder": 1, "syllab": "DUS"}],
      "roundTips": "Ses villes antiques avaient déjà des égouts et des rues en damier.",
      "roundListIndices": ["Quel fleuve a donné son nom à l'Inde et a vu naître la civilisation de Mohenjo-daro ?", "Il coule aujourd'hui surtout au Pakistan."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1869,
      "roundAnswer": "TIGRE",
      "roundRings": [{"displayOrder": 0, "syllab": "TI"}, {"displayOrder": 1, "syllab": "GRE"}],
      "roundTips": "Il prend sa source en Turquie, dans les montagnes du Taurus.",
      "roundListIndices": ["Avec l'Euphrate, quel fleuve borde la Mésopotamie ?", "Bagdad est bâtie sur ses rives."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1870,
      "roundAnswer": "VOLGA",
      "roundRings": [{"displayOrder": 0, "syllab": "VOL"}, {"displayOrder": 1, "syllab": "GA"}],
      "roundTips": "Les « bateliers » qui halaient les barques sur ses rives ont inspiré un célèbre tableau de Répine.",
      "roundListIndices": ["Quel est le plus long fleuve d'Europe ?", "Elle se jette dans la mer Caspienne."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1871,
      "roundAnswer": "ELBE",
      "roundRings": [{"displayOrder": 0, "syllab": "EL"}, {"displayOrder": 1, "syllab": "BE"}],
      "roundTips": "Napoléon fut exilé sur une île au nom presque identique, mais en Méditerranée.",
      "roundListIndices": ["Quel fleuve traverse Dresde et Hambourg ?", "Les armées américaine et soviétique s'y rejoignirent à Torgau en avril 1945."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1872,
      "roundAnswer": "TAMISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TA"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "En 1858, sa puanteur fut telle que l'on parla de « la Grande Puanteur », ce qui décida la construction des égouts.",
      "roundListIndices": ["Quel fleuve traverse Londres ?", "Le pont de la Tour l'enjambe."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1873,
      "roundAnswer": "TAGE",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "GE"}],
      "roundTips": "Le pont du 25-Avril, à Lisbonne, l'enjambe sur plus de deux kilomètres.",
      "roundListIndices": ["Quel est le plus long fleuve de la péninsule Ibérique, qui se jette à Lisbonne ?", "Il passe au pied de Tolède."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1874,
      "roundAnswer": "GARONNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "RON"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Son mascaret, une vague qui remonte le fleuve, attire les surfeurs.",
      "roundListIndices": ["Quel fleuve naît en Espagne, dans le val d'Aran, et traverse Toulouse et Bordeaux ?", "Elle rejoint la Dordogne pour former la Gironde."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1875,
      "roundAnswer": "DORDOGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DOR"},
        {"displayOrder": 1, "syllab": "DO"},
        {"displayOrder": 2, "syllab": "GNE"}
      ],
      "roundTips": "Elle rejoint la Garonne au bec d'Ambès.",
      "roundListIndices": ["Quelle rivière, née au pied du puy de Sancy, a donné son nom au département de Sarlat et de Lascaux ?", "Elle naît de la rencontre de deux ruisseaux, la Dore et la Dogne."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1876,
      "roundAnswer": "DURANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DU"},
        {"displayOrder": 1, "syllab": "RAN"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "On la disait autrefois l'un des trois fléaux de la Provence, avec le mistral et le Parlement.",
      "roundListIndices": ["Quelle rivière des Alpes du Sud traverse Sisteron avant de rejoindre le Rhône près d'Avignon ?", "Le barrage de Serre-Ponçon retient ses eaux dans un immense lac."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1877,
      "roundAnswer": "MOSELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "SEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le village luxembourgeois de Schengen, sur ses rives, a donné son nom aux accords de libre circulation.",
      "roundListIndices": ["Quelle rivière traverse Metz avant de rejoindre le Rhin à Coblence ?", "Ses coteaux allemands portent des vignes très pentues."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1878,
      "roundAnswer": "MEUSE",
      "roundRings": [{"displayOrder": 0, "syllab": "MEU"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Aux Pays-Bas, on l'appelle la Maas.",
      "roundListIndices": ["Quelle rivière passe à Verdun, Namur et Liège avant de se jeter en mer du Nord ?", "Elle a donné son nom à un département lorrain."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1879,
      "roundAnswer": "CHARENTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHA"},
        {"displayOrder": 1, "syllab": "REN"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Ses eaux ont longtemps porté les gabares chargées de sel et d'eau-de-vie.",
      "roundListIndices": ["Quel fleuve, « le plus beau ruisseau de mon royaume » selon Henri IV, passe à Cognac ?", "Elle se jette dans l'Atlantique près de Rochefort."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1880,
      "roundAnswer": "ÉPIGÉNÉTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "GÉ"},
        {"displayOrder": 3, "syllab": "NÉ"},
        {"displayOrder": 4, "syllab": "TI"},
        {"displayOrder": 5, "syllab": "QUE"}
      ],
      "roundTips": "Le mode de vie, l'alimentation ou le stress peuvent laisser de telles marques sur nos gènes.",
      "roundListIndices": ["Comment appelle-t-on l'étude des changements dans l'activité des gènes qui ne modifient pas la séquence de l'ADN ?", "Elle explique en partie pourquoi deux vrais jumeaux peuvent vieillir différemment."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1881,
      "roundAnswer": "RIBOSOME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RI"},
        {"displayOrder": 1, "syllab": "BO"},
        {"displayOrder": 2, "syllab": "SO"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Sa structure détaillée a valu le prix Nobel de chimie 2009 à trois chercheurs.",
      "roundListIndices": ["Quel petit organite de la cellule fabrique les protéines en lisant l'ARN messager ?", "Une cellule peut en contenir des millions."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1882,
      "roundAnswer": "CYTOPLASME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CY"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "PLAS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Chez les bactéries, qui n'ont pas de noyau, l'ADN flotte directement dedans.",
      "roundListIndices": ["Comment appelle-t-on le contenu de la cellule, entre la membrane et le noyau ?", "Il est fait surtout d'eau, où baignent les organites."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1883,
      "roundAnswer": "GÉNOME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GÉ"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Celui du blé est environ cinq fois plus long que le nôtre.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble du matériel génétique d'un être vivant ?", "Celui de l'humain a été séquencé dans les grandes lignes en 2003."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1884,
      "roundAnswer": "MUTATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MU"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Sans elle, l'évolution des espèces n'aurait pas de matière sur laquelle agir.",
      "roundListIndices": ["Comment appelle-t-on une modification de la séquence de l'ADN ?", "Elle peut être causée par des rayons ultraviolets ou des produits chimiques."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1885,
      "roundAnswer": "PHAGOCYTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHA"},
        {"displayOrder": 1, "syllab": "GO"},
        {"displayOrder": 2, "syllab": "CY"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Il reçut pour cela le prix Nobel de médecine en 1908.",
      "roundListIndices": ["Comment appelle-t-on un globule blanc qui avale et digère les microbes ?", "Élie Metchnikoff découvrit ce mécanisme sur des larves d'étoile de mer."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1886,
      "roundAnswer": "PLAQUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PLA"},
        {"displayOrder": 1, "syllab": "QUET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Elle ne vit qu'environ une dizaine de jours.",
      "roundListIndices": ["Quelle petite cellule sans noyau du sang aide à former un caillot ?", "On en compte entre 150 000 et 400 000 par millimètre cube de sang."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1887,
      "roundAnswer": "LYMPHE",
      "roundRings": [{"displayOrder": 0, "syllab": "LYM"}, {"displayOrder": 1, "syllab": "PHE"}],
      "roundTips": "Les ganglions qui la filtrent gonflent quand on a une infection.",
      "roundListIndices": ["Comment appelle-t-on le liquide clair qui circule dans les ganglions et ramène des tissus vers le sang ?", "Ses vaisseaux n'ont pas de pompe : ce sont les muscles qui la font avancer."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1888,
      "roundAnswer": "AORTE",
      "roundRings": [{"displayOrder": 0, "syllab": "AOR"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "Chez l'adulte, son diamètre approche celui d'un tuyau d'arrosage, environ 2,5 cm.",
      "roundListIndices": ["Quelle est la plus grande artère du corps humain ?", "Elle part du ventricule gauche du cœur."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1889,
      "roundAnswer": "TRACHÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "TRA"}, {"displayOrder": 1, "syllab": "CHÉE"}],
      "roundTips": "L'épiglotte la ferme quand on avale, pour que la nourriture passe dans l'œsophage.",
      "roundListIndices": ["Quel conduit mène l'air du larynx jusqu'aux bronches ?", "Elle est renforcée par des anneaux de cartilage."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1890,
      "roundAnswer": "ŒSOPHAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "Œ"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "PHA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Chez l'adulte, il mesure environ 25 centimètres.",
      "roundListIndices": ["Quel conduit mène les aliments de la gorge à l'estomac ?", "Ses muscles poussent les aliments par vagues, même la tête en bas."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1891,
      "roundAnswer": "RATE",
      "roundRings": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "« Se dilater la … », c'est rire de bon cœur.",
      "roundListIndices": ["Quel organe, à gauche de l'estomac, filtre le sang et détruit les vieux globules rouges ?", "On peut vivre sans elle."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1892,
      "roundAnswer": "THYROÏDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "THY"},
        {"displayOrder": 1, "syllab": "ROÏ"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Après l'accident de Tchernobyl, on distribua des comprimés d'iode pour la protéger.",
      "roundListIndices": ["Quelle glande en forme de papillon, à l'avant du cou, règle le rythme du corps ?", "Elle a besoin d'iode pour fonctionner."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1893,
      "roundAnswer": "HYPOPHYSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HY"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "PHY"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Elle a à peu près la taille d'un petit pois.",
      "roundListIndices": ["Quelle petite glande, sous le cerveau, commande beaucoup d'autres glandes ?", "Elle produit l'hormone de croissance."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1894,
      "roundAnswer": "CARTILAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Les requins et les raies ont un squelette entièrement fait de ce tissu.",
      "roundListIndices": ["Quel tissu souple recouvre les os dans les articulations ?", "Le bout du nez et l'oreille en sont faits."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1895,
      "roundAnswer": "TENDON",
      "roundRings": [{"displayOrder": 0, "syllab": "TEN"}, {"displayOrder": 1, "syllab": "DON"}],
      "roundTips": "En pleine course, il supporte des forces de plusieurs fois le poids du corps.",
      "roundListIndices": ["Quel cordon fibreux attache un muscle à un os ?", "Celui d'Achille est le plus puissant du corps."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1896,
      "roundAnswer": "COCHLÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "COCH"}, {"displayOrder": 1, "syllab": "LÉE"}],
      "roundTips": "Un implant placé à l'intérieur peut rendre une audition à des personnes sourdes.",
      "roundListIndices": ["Quel organe de l'oreille interne, enroulé comme une coquille d'escargot, transforme les sons en signaux nerveux ?", "On l'appelle aussi le limaçon."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1897,
      "roundAnswer": "CORNÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "NÉE"}],
      "roundTips": "Elle n'a aucun vaisseau sanguin : elle reçoit l'oxygène directement de l'air.",
      "roundListIndices": ["Quelle membrane transparente recouvre l'avant de l'œil ?", "On peut la greffer d'une personne à une autre."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1898,
      "roundAnswer": "PUPILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PU"},
        {"displayOrder": 1, "syllab": "PIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le même mot désigne un orphelin placé sous une tutelle.",
      "roundListIndices": ["Comment appelle-t-on l'ouverture noire au centre de l'iris ?", "Elle rétrécit à la lumière et s'agrandit dans le noir."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1899,
      "roundAnswer": "GLUTEN",
      "roundRings": [{"displayOrder": 0, "syllab": "GLU"}, {"displayOrder": 1, "syllab": "TEN"}],
      "roundTips": "On le trouve aussi dans l'orge et le seigle.",
      "roundListIndices": ["Quelle protéine du blé donne son élasticité à la pâte à pain ?", "Certaines personnes ne le supportent pas : c'est la maladie cœliaque."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1900,
      "roundAnswer": "LACTOSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LAC"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "La capacité de le digérer à l'âge adulte s'est répandue en Europe avec l'élevage.",
      "roundListIndices": ["Comment appelle-t-on le sucre naturellement présent dans le lait ?", "Beaucoup d'adultes le digèrent mal."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1901,
      "roundAnswer": "CAFÉINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "FÉI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Une tasse de café filtre en contient environ 80 à 100 milligrammes ; un expresso, un peu moins.",
      "roundListIndices": ["Quelle substance stimulante trouve-t-on dans le thé, le cola et les grains de l'arabica ?", "Elle bloque un messager chimique de la fatigue, l'adénosine."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1902,
      "roundAnswer": "VITAMINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VI"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "La D est fabriquée par la peau exposée au soleil.",
      "roundListIndices": ["Comment appelle-t-on une substance indispensable en petite quantité, comme la C ou la D ?", "Le manque de C provoquait le scorbut chez les marins."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1903,
      "roundAnswer": "HOMONYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HO"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "NY"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Les jeux de mots et les calembours en font grand usage.",
      "roundListIndices": ["Comment appelle-t-on un mot qui se prononce comme un autre mais n'a pas le même sens, comme « vert » et « verre » ?", "« Mère », « mer » et « maire » en sont un trio célèbre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1904,
      "roundAnswer": "ANTONYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TO"},
        {"displayOrder": 2, "syllab": "NY"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Certains mots en ont plusieurs selon le sens : « doux » s'oppose à « amer » ou à « rugueux ».",
      "roundListIndices": ["Comment appelle-t-on un mot de sens contraire à un autre, comme « chaud » et « froid » ?", "Son nom grec signifie « nom opposé »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1905,
      "roundAnswer": "ACRONYME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CRO"},
        {"displayOrder": 2, "syllab": "NY"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Certains sont devenus des noms communs au point qu'on oublie leur origine.",
      "roundListIndices": ["Comment appelle-t-on un sigle qui se lit comme un mot, comme « ovni » ou « laser » ?", "« Sida » et « Unesco » en sont d'autres exemples."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1906,
      "roundAnswer": "NÉOLOGISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "GIS"},
        {"displayOrder": 4, "syllab": "ME"}
      ],
      "roundTips": "Chaque année, les dictionnaires en accueillent plusieurs dizaines.",
      "roundListIndices": ["Comment appelle-t-on un mot nouvellement créé ?", "« Courriel » en fut un, proposé au Québec pour remplacer « e-mail »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1907,
      "roundAnswer": "ARGOT",
      "roundRings": [{"displayOrder": 0, "syllab": "AR"}, {"displayOrder": 1, "syllab": "GOT"}],
      "roundTips": "Victor Hugo lui consacre tout un chapitre dans « Les Misérables ».",
      "roundListIndices": ["Comment appelle-t-on le langage particulier d'un groupe, comme celui des voleurs d'autrefois ?", "« Pognon », « bagnole » et « boulot » en viennent."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1908,
      "roundAnswer": "VERLAN",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "LAN"}],
      "roundTips": "« Meuf », « relou » et « chelou » en sont issus.",
      "roundListIndices": ["Comment appelle-t-on l'argot qui inverse les syllabes des mots, comme « ouf » pour « fou » ?", "Son nom est lui-même l'inversion de « l'envers »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1909,
      "roundAnswer": "DIALECTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DIA"},
        {"displayOrder": 1, "syllab": "LEC"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Le mot vient du grec « dialektos », la manière de parler.",
      "roundListIndices": ["Comment appelle-t-on une variante régionale d'une langue ?", "L'alsacien est un de ceux de l'allemand."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1910,
      "roundAnswer": "ALPHABET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "PHA"},
        {"displayOrder": 2, "syllab": "BET"}
      ],
      "roundTips": "Le français en emploie vingt-six, plus des accents et des ligatures.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble des lettres d'une écriture, rangées dans un ordre convenu ?", "Son nom vient des deux premières lettres grecques."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1911,
      "roundAnswer": "ACCENT",
      "roundRings": [{"displayOrder": 0, "syllab": "AC"}, {"displayOrder": 1, "syllab": "CENT"}],
      "roundTips": "L'accent circonflexe marque souvent la trace d'un « s » disparu, comme dans « forêt ».",
      "roundListIndices": ["Quel signe peut être aigu, grave ou circonflexe ?", "Sur le « e », il en change la prononciation."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1912,
      "roundAnswer": "LIGATURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LI"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "TU"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le signe « & » est né de la même façon, en liant le « e » et le « t » du latin « et ».",
      "roundListIndices": ["Comment appelle-t-on deux lettres soudées en un seul signe, comme « œ » dans « cœur » ?", "« Æ » en est une autre, dans « ex æquo »."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1913,
      "roundAnswer": "APOSTROPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "POS"},
        {"displayOrder": 2, "syllab": "TRO"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Le mot vient du grec et signifie « action de se détourner ».",
      "roundListIndices": ["Comment appelle-t-on le signe qui marque l'élision d'une voyelle, comme dans « l'arbre » ?", "C'est aussi le fait d'interpeller quelqu'un vivement."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1914,
      "roundAnswer": "PARENTHÈSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "REN"},
        {"displayOrder": 2, "syllab": "THÈ"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "On les remplace parfois par des tirets.",
      "roundListIndices": ["Comment appelle-t-on chacun des deux signes courbes qui encadrent une remarque dans une phrase ?", "Au figuré, c'est une période à part, vite refermée."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1915,
      "roundAnswer": "GUILLEMETS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUIL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "METS"}
      ],
      "roundTips": "Les Anglais utilisent plutôt des virgules hautes, appelées « quotes ».",
      "roundListIndices": ["Comment appelle-t-on les signes « » qui encadrent une citation ?", "Leur nom viendrait du prénom d'un imprimeur du XVIe siècle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1916,
      "roundAnswer": "CONJUGAISON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "JU"},
        {"displayOrder": 2, "syllab": "GAI"},
        {"displayOrder": 3, "syllab": "SON"}
      ],
      "roundTips": "Le verbe « aller » y est irrégulier : je vais, nous allons, j'irai.",
      "roundListIndices": ["Comment appelle-t-on l'ensemble des formes que prend un verbe selon la personne, le temps et le mode ?", "Le Bescherelle en est le guide le plus connu."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1917,
      "roundAnswer": "SUBJONCTIF",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SUB"},
        {"displayOrder": 1, "syllab": "JONC"},
        {"displayOrder": 2, "syllab": "TIF"}
      ],
      "roundTips": "Son imparfait, comme « que je fusse », est devenu très rare.",
      "roundListIndices": ["Quel mode du verbe exprime le doute, le souhait ou l'obligation, comme dans « il faut que tu viennes » ?", "On le trouve souvent après « que »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1918,
      "roundAnswer": "PARTICIPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CI"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Clément Marot en énonça la règle d'accord dès le XVIe siècle.",
      "roundListIndices": ["Quelle forme du verbe, passée ou présente, peut s'accorder comme un adjectif ?", "Avec l'auxiliaire « avoir », il s'accorde avec le complément placé avant."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1919,
      "roundAnswer": "PRONOM",
      "roundRings": [{"displayOrder": 0, "syllab": "PRO"}, {"displayOrder": 1, "syllab": "NOM"}],
      "roundTips": "Le « on » en est un, indéfini, qui remplace souvent « nous » à l'oral.",
      "roundListIndices": ["Quel mot remplace un nom, comme « il », « elle » ou « celui-ci » ?", "« En » et « y » en sont aussi."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1920,
      "roundAnswer": "ADVERBE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AD"},
        {"displayOrder": 1, "syllab": "VER"},
        {"displayOrder": 2, "syllab": "BE"}
      ],
      "roundTips": "« Anticonstitutionnellement », qui en est un, a longtemps passé pour le plus long mot français.",
      "roundListIndices": ["Quel mot invariable modifie le sens d'un verbe, comme « vite » ou « lentement » ?", "Beaucoup se terminent en « -ment »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1921,
      "roundAnswer": "ORTHOGRAPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "THO"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Les rectifications de 1990 permettent d'écrire « nénufar » avec un « f ».",
      "roundListIndices": ["Comment appelle-t-on la manière correcte d'écrire les mots ?", "La dictée de Mérimée est célèbre pour ses pièges."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1922,
      "roundAnswer": "DICTÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "DIC"}, {"displayOrder": 1, "syllab": "TÉE"}],
      "roundTips": "Celle du brevet des collèges compte toujours dans l'épreuve de français.",
      "roundListIndices": ["Quel exercice scolaire consiste à écrire un texte lu à voix haute ?", "Celle de Bernard Pivot fut un grand rendez-vous télévisé."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1923,
      "roundAnswer": "CALLIGRAMME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAL"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "GRAM"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "« Il pleut » y fait couler ses lettres comme des gouttes.",
      "roundListIndices": ["Comment appelle-t-on un poème dont les vers dessinent une forme ?", "Apollinaire en publia un recueil en 1918."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1924,
      "roundAnswer": "ACROSTICHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CROS"},
        {"displayOrder": 2, "syllab": "TI"},
        {"displayOrder": 3, "syllab": "CHE"}
      ],
      "roundTips": "Au Moyen Âge, des poètes y glissaient leur propre nom pour signer.",
      "roundListIndices": ["Comment appelle-t-on un poème dont les premières lettres des vers forment un mot ?", "On y cache souvent un prénom."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1925,
      "roundAnswer": "CONTREPÈTERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "TRE"},
        {"displayOrder": 2, "syllab": "PÈ"},
        {"displayOrder": 3, "syllab": "TE"},
        {"displayOrder": 4, "syllab": "RIE"}
      ],
      "roundTips": "« Le Canard enchaîné » en publie chaque semaine dans « Sur l'album de la comtesse ».",
      "roundListIndices": ["Comment appelle-t-on l'inversion de sons qui fait naître un sens caché, souvent grivois ?", "Rabelais en donna un exemple célèbre avec « femme folle à la messe »."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1926,
      "roundAnswer": "CHARADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Au XIXe siècle, on en jouait en famille, parfois en les mimant.",
      "roundListIndices": ["Comment appelle-t-on une devinette où l'on trouve un mot en assemblant plusieurs syllabes décrites ?", "« Mon premier est… mon second est… mon tout est… » en est la formule."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1927,
      "roundAnswer": "RÉBUS",
      "roundRings": [{"displayOrder": 0, "syllab": "RÉ"}, {"displayOrder": 1, "syllab": "BUS"}],
      "roundTips": "Le mot vient du latin « rebus », « par les choses ».",
      "roundListIndices": ["Comment appelle-t-on une devinette où l'on doit lire une phrase à partir de dessins ?", "Le dessin d'un chat suivi d'un pot peut se lire « chapeau »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1928,
      "roundAnswer": "PROVERBE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "VER"},
        {"displayOrder": 2, "syllab": "BE"}
      ],
      "roundTips": "Musset a écrit des comédies qui en portent le nom, comme « On ne badine pas avec l'amour ».",
      "roundListIndices": ["Comment appelle-t-on une courte phrase populaire qui exprime une sagesse, comme « Qui vivra verra » ?", "« Pierre qui roule n'amasse pas mousse » en est un."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1929,
      "roundAnswer": "DICTON",
      "roundRings": [{"displayOrder": 0, "syllab": "DIC"}, {"displayOrder": 1, "syllab": "TON"}],
      "roundTips": "Beaucoup sont liés aux saints du calendrier, comme celui de la Saint-Médard.",
      "roundListIndices": ["Comment appelle-t-on une formule populaire liée au temps ou aux saisons, comme « En avril, ne te découvre pas d'un fil » ?", "« Noël au balcon, Pâques au tison » en est un autre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1930,
      "roundAnswer": "LAGRANGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "GRAN"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Il présida la commission qui créa le système métrique.",
      "roundListIndices": ["Quel mathématicien né à Turin a donné son nom aux points d'équilibre entre deux astres ?", "Le télescope James-Webb est placé près de l'un d'eux, à 1,5 million de kilomètres de la Terre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1931,
      "roundAnswer": "LAPLACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "PLA"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Il imagina, avant l'heure, des astres si massifs que la lumière ne pourrait en sortir.",
      "roundListIndices": ["Quel savant français aurait répondu à Napoléon que Dieu était une « hypothèse » dont il n'avait pas besoin ?", "Il écrivit une « Mécanique céleste » en cinq volumes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1932,
      "roundAnswer": "FOURIER",
      "roundRings": [{"displayOrder": 0, "syllab": "FOU"}, {"displayOrder": 1, "syllab": "RIER"}],
      "roundTips": "Il fut l'un des premiers à décrire ce que l'on appellera l'effet de serre.",
      "roundListIndices": ["Quel mathématicien, préfet de l'Isère, montra qu'une fonction peut se décomposer en une somme de sinusoïdes ?", "Il accompagna Bonaparte en Égypte."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1933,
      "roundAnswer": "GALOIS",
      "roundRings": [{"displayOrder": 0, "syllab": "GA"}, {"displayOrder": 1, "syllab": "LOIS"}],
      "roundTips": "Il avait été refusé deux fois à l'École polytechnique.",
      "roundListIndices": ["Quel jeune mathématicien, tué en duel à vingt ans en 1832, a fondé la théorie des groupes ?", "Il écrivit ses dernières découvertes la nuit précédant le duel."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1934,
      "roundAnswer": "FERMAT",
      "roundRings": [{"displayOrder": 0, "syllab": "FER"}, {"displayOrder": 1, "syllab": "MAT"}],
      "roundTips": "Andrew Wiles en publia la démonstration après sept ans de travail.",
      "roundListIndices": ["Quel magistrat toulousain du XVIIe siècle a laissé un « dernier théorème » démontré seulement en 1994 ?", "Il écrivit en marge d'un livre que la marge était trop étroite pour contenir sa preuve."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1935,
      "roundAnswer": "EULER",
      "roundRings": [{"displayOrder": 0, "syllab": "EU"}, {"displayOrder": 1, "syllab": "LER"}],
      "roundTips": "Il résolut le problème des sept ponts de Königsberg en 1736, fondant la théorie des graphes.",
      "roundListIndices": ["Quel mathématicien suisse a écrit la formule qui relie e, i, π, 1 et 0 ?", "Devenu presque aveugle, il continua à produire des travaux en les dictant."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1936,
      "roundAnswer": "POINCARÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POIN"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "RÉ"}
      ],
      "roundTips": "Le Russe Grigori Perelman refusa la médaille Fields qui récompensait sa démonstration.",
      "roundListIndices": ["Quel mathématicien français a posé une célèbre conjecture sur les formes de l'espace, démontrée en 2003 ?", "Son cousin Raymond fut président de la République."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1937,
      "roundAnswer": "HILBERT",
      "roundRings": [{"displayOrder": 0, "syllab": "HIL"}, {"displayOrder": 1, "syllab": "BERT"}],
      "roundTips": "Sur sa tombe est gravée sa devise : « Nous devons savoir, nous saurons. »",
      "roundListIndices": ["Quel mathématicien allemand présenta en 1900 à Paris une liste de vingt-trois grands problèmes ?", "Il enseignait à Göttingen."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1938,
      "roundAnswer": "TURING",
      "roundRings": [{"displayOrder": 0, "syllab": "TU"}, {"displayOrder": 1, "syllab": "RING"}],
      "roundTips": "Le prix le plus prestigieux de l'informatique porte son nom.",
      "roundListIndices": ["Quel mathématicien britannique a imaginé une machine abstraite qui fonde l'informatique ?", "Il a aussi proposé un test pour juger si une machine pense."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1939,
      "roundAnswer": "LOVELACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LO"},
        {"displayOrder": 1, "syllab": "VE"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Un langage de programmation, l'Ada, a été baptisé en son honneur.",
      "roundListIndices": ["Quelle mathématicienne anglaise, fille de Byron, écrivit le premier programme pour une machine ?", "Elle travaillait sur la machine analytique de Charles Babbage."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1940,
      "roundAnswer": "HOPPER",
      "roundRings": [{"displayOrder": 0, "syllab": "HOP"}, {"displayOrder": 1, "syllab": "PER"}],
      "roundTips": "Elle prit sa retraite de la Marine avec le grade de contre-amiral, à 79 ans.",
      "roundListIndices": ["Quelle informaticienne de la marine américaine a popularisé le mot « bug » avec un papillon de nuit coincé dans un ordinateur ?", "Elle contribua à créer le langage COBOL."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1941,
      "roundAnswer": "NOETHER",
      "roundRings": [{"displayOrder": 0, "syllab": "NOE"}, {"displayOrder": 1, "syllab": "THER"}],
      "roundTips": "Chassée d'Allemagne en 1933, elle enseigna aux États-Unis.",
      "roundListIndices": ["Quelle mathématicienne allemande a relié chaque symétrie d'une loi physique à une grandeur conservée ?", "Einstein la qualifia de génie mathématique."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1942,
      "roundAnswer": "HYPATIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HY"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "TIE"}
      ],
      "roundTips": "Le film « Agora », en 2009, raconte sa vie.",
      "roundListIndices": ["Quelle philosophe et mathématicienne d'Alexandrie fut tuée par une foule en 415 ?", "Elle commentait Diophante et Ptolémée."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1943,
      "roundAnswer": "ÉRATOSTHÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "TOS"},
        {"displayOrder": 3, "syllab": "THÈ"},
        {"displayOrder": 4, "syllab": "NE"}
      ],
      "roundTips": "Son « crible » permet de trouver les nombres premiers.",
      "roundListIndices": ["Quel savant grec mesura la circonférence de la Terre à l'aide de l'ombre d'un bâton ?", "Il dirigeait la bibliothèque d'Alexandrie."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1944,
      "roundAnswer": "HIPPARQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HIP"},
        {"displayOrder": 1, "syllab": "PAR"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Un satellite européen lancé en 1989 porte son nom.",
      "roundListIndices": ["Quel astronome grec dressa le premier grand catalogue d'étoiles et découvrit la précession des équinoxes ?", "Il classait les étoiles selon leur éclat en six grandeurs."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1945,
      "roundAnswer": "PTOLÉMÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PTO"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "MÉE"}
      ],
      "roundTips": "Il fut aussi un grand géographe, auteur d'une carte du monde connu.",
      "roundListIndices": ["Quel savant d'Alexandrie a décrit un univers avec la Terre au centre ?", "Son « Almageste » fit autorité pendant quatorze siècles."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1946,
      "roundAnswer": "AVICENNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "CEN"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Il serait né près de Boukhara, vers 980.",
      "roundListIndices": ["Quel savant persan a écrit le « Canon de la médecine », étudié en Europe jusqu'au XVIIe siècle ?", "Il était aussi philosophe et commentait Aristote."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1947,
      "roundAnswer": "AVERROÈS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VER"},
        {"displayOrder": 2, "syllab": "RO"},
        {"displayOrder": 3, "syllab": "ÈS"}
      ],
      "roundTips": "Raphaël l'a représenté dans « L'École d'Athènes ».",
      "roundListIndices": ["Quel philosophe andalou fut surnommé en Europe « le Commentateur » d'Aristote ?", "Il était aussi juge à Séville et à Cordoue."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1948,
      "roundAnswer": "PARACELSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "CEL"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Il introduisit en médecine des remèdes à base de minéraux.",
      "roundListIndices": ["Quel médecin suisse de la Renaissance affirma que « c'est la dose qui fait le poison » ?", "Il brûla publiquement les livres des médecins anciens."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1949,
      "roundAnswer": "VÉSALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VÉ"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Ses planches, gravées avec soin, corrigeaient des erreurs de Galien.",
      "roundListIndices": ["Quel anatomiste flamand publia en 1543 « De humani corporis fabrica » ?", "Il disséquait lui-même les corps, à la différence des maîtres de son temps."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1950,
      "roundAnswer": "HARVEY",
      "roundRings": [{"displayOrder": 0, "syllab": "HAR"}, {"displayOrder": 1, "syllab": "VEY"}],
      "roundTips": "Il calcula que le cœur pompait en une heure plus de sang que le corps n'en contient.",
      "roundListIndices": ["Quel médecin anglais démontra en 1628 la circulation du sang ?", "Il était le médecin du roi Charles Ier."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1951,
      "roundAnswer": "JENNER",
      "roundRings": [{"displayOrder": 0, "syllab": "JEN"}, {"displayOrder": 1, "syllab": "NER"}],
      "roundTips": "La variole a été déclarée éradiquée en 1980.",
      "roundListIndices": ["Quel médecin anglais mit au point la vaccination contre la variole en 1796 ?", "Il utilisa le pus de la vaccine, une maladie des vaches."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1952,
      "roundAnswer": "SEMMELWEIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SEM"},
        {"displayOrder": 1, "syllab": "MEL"},
        {"displayOrder": 2, "syllab": "WEIS"}
      ],
      "roundTips": "Il mourut dans un asile en 1865, avant que Pasteur ne lui donne raison.",
      "roundListIndices": ["Quel médecin hongrois comprit que le lavage des mains sauvait les accouchées de la fièvre puerpérale ?", "Ses collègues de Vienne rejetèrent son idée."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1953,
      "roundAnswer": "FLEMING",
      "roundRings": [{"displayOrder": 0, "syllab": "FLE"}, {"displayOrder": 1, "syllab": "MING"}],
      "roundTips": "Il avait laissé des boîtes de culture en rentrant de vacances.",
      "roundListIndices": ["Quel médecin écossais découvrit la pénicilline en 1928 en observant une moisissure ?", "Il partagea le prix Nobel de 1945 avec Florey et Chain."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1954,
      "roundAnswer": "LANDSTEINER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LAND"},
        {"displayOrder": 1, "syllab": "STEI"},
        {"displayOrder": 2, "syllab": "NER"}
      ],
      "roundTips": "La Journée mondiale du don de sang est fixée le jour de son anniversaire, le 14 juin.",
      "roundListIndices": ["Quel médecin autrichien découvrit les groupes sanguins A, B et O en 1901 ?", "Sa découverte rendit les transfusions sûres."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1955,
      "roundAnswer": "RUTHERFORD",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RU"},
        {"displayOrder": 1, "syllab": "THER"},
        {"displayOrder": 2, "syllab": "FORD"}
      ],
      "roundTips": "Il reçut le prix Nobel de chimie, ce qui l'amusa, lui qui se disait physicien.",
      "roundListIndices": ["Quel physicien né en Nouvelle-Zélande découvrit que l'atome possède un petit noyau ?", "Il bombardait une feuille d'or de particules alpha."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1956,
      "roundAnswer": "HEISENBERG",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HEI"},
        {"displayOrder": 1, "syllab": "SEN"},
        {"displayOrder": 2, "syllab": "BERG"}
      ],
      "roundTips": "Il reçut le prix Nobel de physique en 1932.",
      "roundListIndices": ["Quel physicien allemand formula le principe d'incertitude ?", "On ne peut connaître à la fois exactement la position et la vitesse d'une particule."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1957,
      "roundAnswer": "FEYNMAN",
      "roundRings": [{"displayOrder": 0, "syllab": "FEYN"}, {"displayOrder": 1, "syllab": "MAN"}],
      "roundTips": "Il jouait aussi des bongos.",
      "roundListIndices": ["Quel physicien américain, prix Nobel en 1965, est célèbre pour ses diagrammes et son humour ?", "Il démontra à la télévision, avec un verre d'eau glacée, la cause de l'accident de la navette Challenger."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1958,
      "roundAnswer": "PALÉOLITHIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LÉO"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "THI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Il commence il y a environ 3 millions d'années avec les premiers outils.",
      "roundListIndices": ["Comment appelle-t-on la plus longue période de la préhistoire, celle de la pierre taillée ?", "Les peintures de Lascaux et de Chauvet en datent."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1959,
      "roundAnswer": "MÉSOLITHIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "THI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "En Europe, il s'étend à peu près de 9600 à 6000 avant notre ère.",
      "roundListIndices": ["Comment appelle-t-on la période entre la pierre taillée et la pierre polie, quand les derniers chasseurs-cueilleurs suivaient le retour de la forêt ?", "Ses chasseurs utilisaient de minuscules pointes de silex, les microlithes."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1960,
      "roundAnswer": "CHALCOLITHIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAL"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "THI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Son nom grec signifie « cuivre et pierre ».",
      "roundListIndices": ["Comment appelle-t-on la période où l'on commença à travailler le cuivre, avant l'âge du bronze ?", "Ötzi, l'homme des glaces, portait une hache de ce métal."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1961,
      "roundAnswer": "NÉANDERTAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "AN"},
        {"displayOrder": 2, "syllab": "DER"},
        {"displayOrder": 3, "syllab": "TAL"}
      ],
      "roundTips": "Les humains d'aujourd'hui hors d'Afrique portent en moyenne environ 2 % de ses gènes.",
      "roundListIndices": ["Quelle espèce humaine, disparue il y a environ 40 000 ans, vivait en Europe avant l'homme moderne ?", "Elle doit son nom à une vallée d'Allemagne, près de Düsseldorf."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1962,
      "roundAnswer": "LUCY",
      "roundRings": [{"displayOrder": 0, "syllab": "LU"}, {"displayOrder": 1, "syllab": "CY"}],
      "roundTips": "Son nom éthiopien, Dinknesh, signifie « tu es merveilleuse ».",
      "roundListIndices": ["Quel squelette d'australopithèque, découvert en Éthiopie en 1974, a le surnom d'une chanson des Beatles ?", "Elle vivait il y a environ 3,2 millions d'années."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1963,
      "roundAnswer": "TOUMAÏ",
      "roundRings": [{"displayOrder": 0, "syllab": "TOU"}, {"displayOrder": 1, "syllab": "MAÏ"}],
      "roundTips": "Il a été découvert par une équipe franco-tchadienne dirigée par Michel Brunet.",
      "roundListIndices": ["Quel crâne fossile de près de sept millions d'années, découvert au Tchad en 2001, compte parmi les plus anciens de la lignée humaine ?", "Son nom signifie « espoir de vie » dans une langue locale."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1964,
      "roundAnswer": "SMILODON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SMI"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "DON"}
      ],
      "roundTips": "Des centaines de squelettes ont été retrouvés dans les fosses de goudron de La Brea, à Los Angeles.",
      "roundListIndices": ["Quel félin préhistorique avait des canines en forme de sabre de plus de vingt centimètres ?", "On le surnomme le tigre à dents de sabre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1965,
      "roundAnswer": "MÉGALODON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "DON"}
      ],
      "roundTips": "Son nom signifie « grande dent ».",
      "roundListIndices": ["Quel requin géant, disparu il y a environ trois millions d'années, pouvait dépasser quinze mètres ?", "On ne connaît de lui presque que ses dents, grandes comme une main."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1966,
      "roundAnswer": "ARCHÉOPTÉRYX",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "CHÉ"},
        {"displayOrder": 2, "syllab": "OP"},
        {"displayOrder": 3, "syllab": "TÉ"},
        {"displayOrder": 4, "syllab": "RYX"}
      ],
      "roundTips": "Le premier squelette fut découvert en 1861, deux ans après la parution du livre de Darwin.",
      "roundListIndices": ["Quel animal fossile, à plumes et à dents, est le chaînon célèbre entre dinosaures et oiseaux ?", "Ses fossiles ont été trouvés dans le calcaire de Solnhofen, en Bavière."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1967,
      "roundAnswer": "TRILOBITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "BI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Il disparut lors de la grande extinction de la fin du Permien.",
      "roundListIndices": ["Quel arthropode marin fossile, au corps divisé en trois lobes, peuplait les mers il y a plus de 250 millions d'années ?", "Ses yeux étaient faits de cristaux de calcite."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1968,
      "roundAnswer": "AMMONITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Son nom vient du dieu égyptien Amon, représenté avec des cornes de bélier enroulées.",
      "roundListIndices": ["Quel mollusque fossile à coquille enroulée en spirale sert à dater les roches ?", "Elle disparut en même temps que les dinosaures."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1969,
      "roundAnswer": "PANGÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "PAN"}, {"displayOrder": 1, "syllab": "GÉE"}],
      "roundTips": "Son nom grec signifie « toute la terre ».",
      "roundListIndices": ["Comment appelle-t-on le supercontinent qui réunissait toutes les terres il y a environ 300 millions d'années ?", "Alfred Wegener imagina son existence en 1912."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1970,
      "roundAnswer": "GONDWANA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GOND"},
        {"displayOrder": 1, "syllab": "WA"},
        {"displayOrder": 2, "syllab": "NA"}
      ],
      "roundTips": "Son nom vient d'une région de l'Inde.",
      "roundListIndices": ["Comment appelle-t-on l'ancien continent du sud qui réunissait l'Afrique, l'Amérique du Sud, l'Inde, l'Australie et l'Antarctique ?", "Les mêmes fossiles de fougère, le Glossopteris, se retrouvent sur tous ces continents."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1971,
      "roundAnswer": "MAGNITUDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "GNI"},
        {"displayOrder": 2, "syllab": "TU"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Le plus fort séisme mesuré, au Chili en 1960, atteignit 9,5.",
      "roundListIndices": ["Comment appelle-t-on la mesure de l'énergie libérée par un séisme ?", "Chaque degré de plus correspond à environ trente fois plus d'énergie."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1972,
      "roundAnswer": "SISMOGRAPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SIS"},
        {"displayOrder": 1, "syllab": "MO"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Il trace une courbe, le sismogramme.",
      "roundListIndices": ["Quel appareil enregistre les vibrations du sol ?", "Le premier détecteur connu fut imaginé en Chine au IIe siècle par Zhang Heng."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1973,
      "roundAnswer": "SUBDUCTION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SUB"},
        {"displayOrder": 1, "syllab": "DUC"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Elle alimente les volcans de la ceinture de feu du Pacifique.",
      "roundListIndices": ["Comment appelle-t-on le plongement d'une plaque océanique sous une autre plaque ?", "Elle crée les fosses océaniques les plus profondes."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1974,
      "roundAnswer": "DORSALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DOR"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Mises bout à bout, elles forment la plus longue chaîne de montagnes de la planète.",
      "roundListIndices": ["Comment appelle-t-on la longue chaîne volcanique sous-marine où naît la croûte océanique ?", "Celle de l'Atlantique traverse l'Islande."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1975,
      "roundAnswer": "PERMAFROST",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PER"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "FROST"}
      ],
      "roundTips": "En dégelant, il libère du méthane, un puissant gaz à effet de serre.",
      "roundListIndices": ["Comment appelle-t-on le sol gelé toute l'année des régions arctiques ?", "On l'appelle aussi pergélisol."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1976,
      "roundAnswer": "CARBONIFÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "BO"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "FÈ"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "L'air contenait plus d'oxygène qu'aujourd'hui, ce qui permettait ces insectes géants.",
      "roundListIndices": ["Quelle période géologique doit son nom aux gisements de houille formés par ses immenses forêts ?", "Des libellules géantes de près de 70 centimètres d'envergure volaient alors."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1977,
      "roundAnswer": "CRÉTACÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CRÉ"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "CÉ"}
      ],
      "roundTips": "Les falaises blanches de Douvres et d'Étretat datent de cette époque.",
      "roundListIndices": ["Quelle période géologique, la dernière des dinosaures, doit son nom à la craie ?", "Elle prit fin il y a 66 millions d'années."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1978,
      "roundAnswer": "HOLOCÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HO"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "CÈ"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Certains scientifiques proposent d'appeler les temps récents l'Anthropocène.",
      "roundListIndices": ["Comment appelle-t-on l'époque géologique actuelle, commencée il y a environ 11 700 ans ?", "Elle suit la dernière glaciation."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 1979,
      "roundAnswer": "ÉROSION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "SION"}
      ],
      "roundTips": "Les haies et les arbres la freinent en retenant la terre.",
      "roundListIndices": ["Comment appelle-t-on l'usure lente des roches et des sols sous l'action de la pluie, des rivières et du vent ?", "Le Grand Canyon en est un résultat spectaculaire."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1980,
      "roundAnswer": "ALLUVIONS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "LU"},
        {"displayOrder": 2, "syllab": "VIONS"}
      ],
      "roundTips": "Les orpailleurs y cherchent des paillettes d'or.",
      "roundListIndices": ["Comment appelle-t-on les dépôts de sable et de limon laissés par un cours d'eau ?", "Les crues du Nil fertilisaient ainsi les champs égyptiens."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1981,
      "roundAnswer": "DOLINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DO"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Son nom vient d'une langue slave et signifie « vallée ».",
      "roundListIndices": ["Comment appelle-t-on une dépression ronde qui se forme dans un sol calcaire quand la roche se dissout ?", "Le causse du Larzac en est criblé."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 1982,
      "roundAnswer": "JONQUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JON"},
        {"displayOrder": 1, "syllab": "QUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Toutes les parties de la plante, et surtout le bulbe, sont toxiques.",
      "roundListIndices": ["Quelle fleur jaune, cousine du narcisse, fleurit au début du printemps ?", "Ses six pétales entourent une petite trompette centrale."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1983,
      "roundAnswer": "TULIPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TU"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "PE"}
      ],
      "roundTips": "En 1637, un seul bulbe rare se vendait plus cher qu'une maison d'Amsterdam.",
      "roundListIndices": ["Quelle fleur à bulbe provoqua une folle spéculation aux Pays-Bas au XVIIe siècle ?", "Elle vient à l'origine des montagnes d'Asie centrale."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1984,
      "roundAnswer": "MAGNOLIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "GNO"},
        {"displayOrder": 2, "syllab": "LIA"}
      ],
      "roundTips": "Il compte parmi les plus anciennes plantes à fleurs : il existait déjà au temps des dinosaures.",
      "roundListIndices": ["Quel arbre aux grandes fleurs blanches ou roses fleurit avant même ses feuilles ?", "Son nom rend hommage à un botaniste de Montpellier du XVIIe siècle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1985,
      "roundAnswer": "LILAS",
      "roundRings": [{"displayOrder": 0, "syllab": "LI"}, {"displayOrder": 1, "syllab": "LAS"}],
      "roundTips": "Son nom vient du persan « lilak », bleuâtre.",
      "roundListIndices": ["Quel arbuste aux grappes mauves et parfumées fleurit en mai ?", "Son nom désigne aussi une couleur mauve pâle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1986,
      "roundAnswer": "HORTENSIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HOR"},
        {"displayOrder": 1, "syllab": "TEN"},
        {"displayOrder": 2, "syllab": "SIA"}
      ],
      "roundTips": "Son nom viendrait d'un prénom, Hortense, choisi en hommage par le botaniste Philibert Commerson.",
      "roundListIndices": ["Quel arbuste aux grosses boules de fleurs change de couleur selon le sol ?", "En terre acide, il devient bleu."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1987,
      "roundAnswer": "LAURIER",
      "roundRings": [{"displayOrder": 0, "syllab": "LAU"}, {"displayOrder": 1, "syllab": "RIER"}],
      "roundTips": "Celui de la sauce n'a rien à voir avec le laurier-rose, très toxique.",
      "roundListIndices": ["De quel feuillage couronnait-on les vainqueurs dans l'Antiquité ?", "Ses feuilles parfument le pot-au-feu."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1988,
      "roundAnswer": "ROMARIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Les abeilles en tirent un miel clair et parfumé, celui de Narbonne.",
      "roundListIndices": ["Quelle herbe aromatique aux feuilles en aiguilles pousse dans la garrigue ?", "Son nom latin signifie « rosée de mer »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1989,
      "roundAnswer": "CIBOULETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "BOU"},
        {"displayOrder": 2, "syllab": "LET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Ses fleurs violettes en boule se mangent aussi.",
      "roundListIndices": ["Quelle herbe fine, de la famille de l'oignon, se coupe sur l'omelette ?", "On l'appelle aussi civette."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1990,
      "roundAnswer": "ESTRAGON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "GON"}
      ],
      "roundTips": "Il donne aussi son goût à la moutarde et au vinaigre du même nom.",
      "roundListIndices": ["Quelle herbe aromatique parfume la sauce béarnaise ?", "Son nom vient de l'arabe et évoque un petit dragon."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1991,
      "roundAnswer": "CANNELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAN"},
        {"displayOrder": 1, "syllab": "NEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le Sri Lanka, l'ancienne Ceylan, en produit toujours la variété la plus fine.",
      "roundListIndices": ["Quelle épice est l'écorce roulée d'un arbre de Ceylan ?", "On la saupoudre sur les pommes cuites et le riz au lait."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1992,
      "roundAnswer": "MUSCADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MUS"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Elle est toxique à forte dose : quelques noix entières peuvent rendre très malade.",
      "roundListIndices": ["Quelle noix râpée parfume la béchamel et la purée ?", "Elle pousse dans les îles Moluques."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1993,
      "roundAnswer": "GINGEMBRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GIN"},
        {"displayOrder": 1, "syllab": "GEM"},
        {"displayOrder": 2, "syllab": "BRE"}
      ],
      "roundTips": "C'est en réalité une tige souterraine, un rhizome, et non une racine.",
      "roundListIndices": ["Quelle racine piquante accompagne les sushis, confite et rose ?", "Les pains d'épices anglais en sont parfumés."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1994,
      "roundAnswer": "CURCUMA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CUR"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "MA"}
      ],
      "roundTips": "Son pigment, la curcumine, sert aussi de colorant alimentaire.",
      "roundListIndices": ["Quelle épice jaune donne sa couleur au curry ?", "On le surnomme le « safran des Indes »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1995,
      "roundAnswer": "PAPRIKA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "PRI"},
        {"displayOrder": 2, "syllab": "KA"}
      ],
      "roundTips": "Albert Szent-Györgyi isola la vitamine C à partir de ce piment, à Szeged.",
      "roundListIndices": ["Quelle épice rouge, faite de piment doux en poudre, parfume le goulash hongrois ?", "Les Hongrois en ont fait leur épice nationale."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1996,
      "roundAnswer": "POIVRE",
      "roundRings": [{"displayOrder": 0, "syllab": "POI"}, {"displayOrder": 1, "syllab": "VRE"}],
      "roundTips": "Le blanc est le même grain que le noir, débarrassé de son enveloppe.",
      "roundListIndices": ["Quelle épice, noire, blanche ou verte, vient d'une même liane ?", "On le moud au moulin au-dessus de l'assiette."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1997,
      "roundAnswer": "CÂPRE",
      "roundRings": [{"displayOrder": 0, "syllab": "CÂ"}, {"displayOrder": 1, "syllab": "PRE"}],
      "roundTips": "Si on ne le cueille pas, ce bouton donne une fleur blanche et mauve.",
      "roundListIndices": ["Quel bouton de fleur confit dans le vinaigre accompagne la raie et le steak tartare ?", "Elle pousse sur un arbuste des vieux murs méditerranéens."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 1998,
      "roundAnswer": "CORNICHON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "CHON"}
      ],
      "roundTips": "Il doit son nom à sa forme de petite corne.",
      "roundListIndices": ["Quel petit concombre confit au vinaigre accompagne le pâté ?", "Familièrement, le mot désigne aussi un nigaud."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 1999,
      "roundAnswer": "AVOCAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VO"},
        {"displayOrder": 2, "syllab": "CAT"}
      ],
      "roundTips": "Son nom vient d'un mot aztèque, « ahuacatl ».",
      "roundListIndices": ["Quel fruit vert à gros noyau se mange en guacamole ?", "Le même mot désigne celui qui défend un accusé."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2000,
      "roundAnswer": "MANGUE",
      "roundRings": [{"displayOrder": 0, "syllab": "MAN"}, {"displayOrder": 1, "syllab": "GUE"}],
      "roundTips": "Son arbre peut vivre plus de trois cents ans.",
      "roundListIndices": ["Quel fruit tropical à chair orange et sucrée est le fruit national de l'Inde ?", "Son noyau plat et fibreux colle à la chair."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2001,
      "roundAnswer": "PAPAYE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "YE"}
      ],
      "roundTips": "Elle contient une enzyme, la papaïne, qui attendrit la viande.",
      "roundListIndices": ["Quel fruit tropical à chair orange contient de nombreuses petites graines noires ?", "Ses graines ont un goût poivré."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2002,
      "roundAnswer": "LITCHI",
      "roundRings": [{"displayOrder": 0, "syllab": "LIT"}, {"displayOrder": 1, "syllab": "CHI"}],
      "roundTips": "La Réunion et Madagascar en exportent vers l'Europe à Noël.",
      "roundListIndices": ["Quel petit fruit à la peau rouge et rugueuse cache une chair blanche et parfumée ?", "On le mange beaucoup au Nouvel An chinois."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2003,
      "roundAnswer": "KIWI",
      "roundRings": [{"displayOrder": 0, "syllab": "KI"}, {"displayOrder": 1, "syllab": "WI"}],
      "roundTips": "Il contient plus de vitamine C qu'une orange.",
      "roundListIndices": ["Quel fruit à peau brune et duveteuse porte le nom d'un oiseau de Nouvelle-Zélande ?", "Il vient pourtant de Chine ; on l'a d'abord vendu sous le nom de « groseille de Chine »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2004,
      "roundAnswer": "NOISETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NOI"},
        {"displayOrder": 1, "syllab": "SET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "La pâte à tartiner la plus vendue du monde en contient environ 13 %.",
      "roundListIndices": ["Quel fruit sec du coudrier se cache dans une coque dure ?", "L'écureuil en fait des provisions pour l'hiver."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2005,
      "roundAnswer": "PISTACHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PIS"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "En Iran, on dit que sa coque ouverte « sourit ».",
      "roundListIndices": ["Quel fruit sec vert, dans une coque qui s'entrouvre, parfume les glaces ?", "L'Iran est l'un de ses plus grands producteurs."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2006,
      "roundAnswer": "CACAHUÈTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "HUÈ"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "George Washington Carver lui trouva des centaines d'usages au début du XXe siècle.",
      "roundListIndices": ["Quelle graine, qui mûrit sous la terre, donne un beurre très apprécié aux États-Unis ?", "On l'appelle aussi arachide."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2007,
      "roundAnswer": "CANOË",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "Ë"}
      ],
      "roundTips": "Les Amérindiens les faisaient en écorce de bouleau.",
      "roundListIndices": ["Quelle embarcation légère se dirige avec une pagaie simple, à genoux ?", "Son cousin, le kayak, se manie avec une pagaie double."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2008,
      "roundAnswer": "AVIRON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "RON"}
      ],
      "roundTips": "Le « huit » barré est le bateau le plus rapide de ce sport.",
      "roundListIndices": ["Quel sport consiste à faire avancer un bateau avec des rames, dos à la direction suivie ?", "La course entre Oxford et Cambridge sur la Tamise est célèbre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2009,
      "roundAnswer": "PLONGEON",
      "roundRings": [{"displayOrder": 0, "syllab": "PLON"}, {"displayOrder": 1, "syllab": "GEON"}],
      "roundTips": "Un oiseau aquatique qui plonge pour pêcher porte le même nom.",
      "roundListIndices": ["Quel sport consiste à sauter dans l'eau d'un tremplin ou d'une plateforme en faisant des figures ?", "La plateforme la plus haute des Jeux olympiques est à dix mètres."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2010,
      "roundAnswer": "PATINAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Surya Bonaly fut célèbre pour son salto arrière atterri sur une seule lame.",
      "roundListIndices": ["Quel sport d'hiver se pratique sur la glace avec des lames fixées aux chaussures ?", "Le triple axel en est un saut redoutable."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2011,
      "roundAnswer": "BOBSLEIGH",
      "roundRings": [{"displayOrder": 0, "syllab": "BOBS"}, {"displayOrder": 1, "syllab": "LEIGH"}],
      "roundTips": "Les équipiers poussent l'engin en courant avant de sauter dedans.",
      "roundListIndices": ["Quel engin à patins dévale une piste de glace avec deux ou quatre équipiers ?", "Une équipe jamaïcaine y participa aux Jeux de 1988 à Calgary."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2012,
      "roundAnswer": "SKELETON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SKE"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "Les athlètes y dépassent 130 km/h, le menton à quelques centimètres de la glace.",
      "roundListIndices": ["Quelle épreuve consiste à dévaler une piste de glace à plat ventre, la tête en avant ?", "Son engin est une simple luge plate."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2013,
      "roundAnswer": "HOCKEY",
      "roundRings": [{"displayOrder": 0, "syllab": "HOC"}, {"displayOrder": 1, "syllab": "KEY"}],
      "roundTips": "On le joue aussi sur gazon, avec une balle.",
      "roundListIndices": ["Quel sport se joue sur glace avec une crosse et un palet ?", "La Coupe Stanley récompense le champion de la ligue nord-américaine."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2014,
      "roundAnswer": "BASEBALL",
      "roundRings": [{"displayOrder": 0, "syllab": "BASE"}, {"displayOrder": 1, "syllab": "BALL"}],
      "roundTips": "Les joueurs courent d'une base à l'autre autour d'un losange.",
      "roundListIndices": ["Quel sport américain oppose un lanceur et un frappeur armé d'une batte ?", "Un « coup de circuit » envoie la balle hors du terrain."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2015,
      "roundAnswer": "HANDBALL",
      "roundRings": [{"displayOrder": 0, "syllab": "HAND"}, {"displayOrder": 1, "syllab": "BALL"}],
      "roundTips": "Les joueurs ne peuvent pas entrer dans la zone des six mètres.",
      "roundListIndices": ["Quel sport de ballon se joue à la main par équipes de sept, avec un gardien ?", "La France a souvent été championne du monde chez les hommes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2016,
      "roundAnswer": "KARATÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "KA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "TÉ"}
      ],
      "roundTips": "Il est né sur l'île d'Okinawa.",
      "roundListIndices": ["Quel art martial japonais se pratique à mains nues, avec des coups de poing et de pied ?", "Son nom signifie « main vide »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2017,
      "roundAnswer": "AÏKIDO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AÏ"},
        {"displayOrder": 1, "syllab": "KI"},
        {"displayOrder": 2, "syllab": "DO"}
      ],
      "roundTips": "Il n'y a pas de compétition : on y pratique seulement des enchaînements.",
      "roundListIndices": ["Quel art martial japonais utilise la force de l'adversaire sans chercher à le frapper ?", "Il a été créé par Morihei Ueshiba au XXe siècle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2018,
      "roundAnswer": "TAEKWONDO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAE"},
        {"displayOrder": 1, "syllab": "KWON"},
        {"displayOrder": 2, "syllab": "DO"}
      ],
      "roundTips": "Son nom signifie « la voie du pied et du poing ».",
      "roundListIndices": ["Quel art martial coréen est célèbre pour ses coups de pied sautés ?", "Il est devenu olympique en 2000, à Sydney."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2019,
      "roundAnswer": "LUTTE",
      "roundRings": [{"displayOrder": 0, "syllab": "LUT"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "C'était déjà une épreuve des Jeux olympiques antiques.",
      "roundListIndices": ["Quel sport de combat, sans coups, consiste à faire toucher le sol aux épaules de l'adversaire ?", "Elle peut être gréco-romaine ou libre."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2020,
      "roundAnswer": "BOXE",
      "roundRings": [{"displayOrder": 0, "syllab": "BO"}, {"displayOrder": 1, "syllab": "XE"}],
      "roundTips": "Muhammad Ali disait « voler comme un papillon, piquer comme une abeille ».",
      "roundListIndices": ["Quel sport de combat se pratique avec des gants, sur un ring ?", "La française se pratique aussi avec les pieds : c'est la savate."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2021,
      "roundAnswer": "PARACHUTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "CHU"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Léonard de Vinci en avait dessiné un en forme de pyramide.",
      "roundListIndices": ["Quel équipement ralentit la chute d'une personne qui saute d'un avion ?", "André-Jacques Garnerin fit le premier saut réussi en 1797 à Paris."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2022,
      "roundAnswer": "PARAPENTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "PEN"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Il est né à la fin des années 1970, à partir de parachutes modifiés.",
      "roundListIndices": ["Quelle aile souple permet de décoller d'une pente et de voler longtemps dans les courants ?", "Les Alpes et Annecy en sont de hauts lieux."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2023,
      "roundAnswer": "DELTAPLANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DEL"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "PLA"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Ses pilotes se couchent à plat ventre et se dirigent en déplaçant leur poids.",
      "roundListIndices": ["Quelle aile triangulaire rigide permet de planer, suspendu sous elle ?", "Son nom vient de sa forme, celle d'une lettre grecque."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2024,
      "roundAnswer": "TÉLÉSKI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TÉ"},
        {"displayOrder": 1, "syllab": "LÉS"},
        {"displayOrder": 2, "syllab": "KI"}
      ],
      "roundTips": "Le Grenoblois Jean Pomagalski en fit sa spécialité : ses perches sont restées les « pomas ».",
      "roundListIndices": ["Quelle remontée mécanique tire les skieurs, skis au sol, jusqu'en haut de la piste ?", "Sa perche se glisse entre les jambes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2025,
      "roundAnswer": "TÉLÉPHÉRIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TÉ"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "PHÉ"},
        {"displayOrder": 3, "syllab": "RI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Le premier « Pain de Sucre » de Rio de Janeiro fut inauguré en 1912.",
      "roundListIndices": ["Quelle cabine suspendue à un câble monte les passagers en montagne ?", "Celui de l'Aiguille du Midi, à Chamonix, fut longtemps le plus haut du monde."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2026,
      "roundAnswer": "FUNICULAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FU"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "CU"},
        {"displayOrder": 3, "syllab": "LAI"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Celui de Montmartre a été ouvert en 1900.",
      "roundListIndices": ["Quel train tiré par un câble monte une pente très raide, comme à Montmartre ?", "Ses deux cabines se croisent à mi-parcours."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2027,
      "roundAnswer": "CRÉMAILLÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CRÉ"},
        {"displayOrder": 1, "syllab": "MAIL"},
        {"displayOrder": 2, "syllab": "LÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "« Pendre la … », c'est fêter son installation dans un nouveau logement.",
      "roundListIndices": ["Quel rail denté permet à un train de gravir de fortes pentes ?", "Le train du Montenvers, à Chamonix, en utilise une."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2028,
      "roundAnswer": "TRAMWAY",
      "roundRings": [{"displayOrder": 0, "syllab": "TRAM"}, {"displayOrder": 1, "syllab": "WAY"}],
      "roundTips": "Il a été supprimé de la plupart des villes françaises après-guerre, puis il est revenu à partir des années 1980.",
      "roundListIndices": ["Quel véhicule électrique circule sur des rails au milieu des rues ?", "Bordeaux le fait rouler sans fils aériens dans son centre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2029,
      "roundAnswer": "PÉNICHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "NI"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "Certaines sont devenues des maisons, amarrées le long de la Seine.",
      "roundListIndices": ["Quel long bateau à fond plat transporte des marchandises sur les canaux ?", "Le gabarit Freycinet fixe ses dimensions à environ 38 mètres."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2030,
      "roundAnswer": "ÉCLUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CLU"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Celles de Fonseranes, sur le canal du Midi, forment un escalier de huit bassins.",
      "roundListIndices": ["Quel ouvrage permet aux bateaux de franchir une différence de niveau sur un canal ?", "Ses portes s'ouvrent quand les niveaux d'eau sont égaux."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2031,
      "roundAnswer": "VIADUC",
      "roundRings": [{"displayOrder": 0, "syllab": "VIA"}, {"displayOrder": 1, "syllab": "DUC"}],
      "roundTips": "Avec son plus haut mât, il culmine à 343 mètres, plus haut que la tour Eiffel.",
      "roundListIndices": ["Quel grand pont fait passer une route ou une voie ferrée au-dessus d'une vallée ?", "Celui de Millau est le plus haut du monde."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2032,
      "roundAnswer": "VAUCANSON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VAU"},
        {"displayOrder": 1, "syllab": "CAN"},
        {"displayOrder": 2, "syllab": "SON"}
      ],
      "roundTips": "Il inventa un métier à tisser automatique qui inspira plus tard Jacquard.",
      "roundListIndices": ["Quel inventeur grenoblois du XVIIIe siècle construisit un canard mécanique qui semblait digérer ?", "Il fabriqua aussi un joueur de flûte automate."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2033,
      "roundAnswer": "CUGNOT",
      "roundRings": [{"displayOrder": 0, "syllab": "CU"}, {"displayOrder": 1, "syllab": "GNOT"}],
      "roundTips": "Lors d'un essai, il aurait défoncé un mur, premier accident de la route de l'histoire.",
      "roundListIndices": ["Quel ingénieur lorrain construisit en 1769 le premier véhicule automobile, un fardier à vapeur ?", "Son engin devait tirer des canons."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2034,
      "roundAnswer": "PAPIN",
      "roundRings": [{"displayOrder": 0, "syllab": "PA"}, {"displayOrder": 1, "syllab": "PIN"}],
      "roundTips": "Il imagina aussi l'un des premiers bateaux mus par la vapeur.",
      "roundListIndices": ["Quel physicien français inventa au XVIIe siècle un autocuiseur à soupape, le « digesteur » ?", "Il travailla avec Huygens et Leibniz."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2035,
      "roundAnswer": "NIÉPCE",
      "roundRings": [{"displayOrder": 0, "syllab": "NIÉP"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Il s'associa à Daguerre peu avant sa mort.",
      "roundListIndices": ["Quel inventeur de Chalon-sur-Saône réalisa vers 1827 la plus ancienne photographie conservée ?", "Sa vue depuis une fenêtre du Gras demanda plusieurs heures de pose."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2036,
      "roundAnswer": "ADER",
      "roundRings": [{"displayOrder": 0, "syllab": "A"}, {"displayOrder": 1, "syllab": "DER"}],
      "roundTips": "Il avait aussi inventé un système d'écoute téléphonique stéréo, le théâtrophone.",
      "roundListIndices": ["Quel ingénieur français fit décoller en 1890 un appareil à vapeur, l'Éole, sur quelques dizaines de mètres ?", "On lui doit le mot « avion »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2037,
      "roundAnswer": "BLÉRIOT",
      "roundRings": [{"displayOrder": 0, "syllab": "BLÉ"}, {"displayOrder": 1, "syllab": "RIOT"}],
      "roundTips": "Il avait fait fortune auparavant en fabriquant des phares pour automobiles.",
      "roundListIndices": ["Quel aviateur français traversa la Manche en avion le 25 juillet 1909 ?", "Il partit de Sangatte et se posa près de Douvres."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2038,
      "roundAnswer": "GARROS",
      "roundRings": [{"displayOrder": 0, "syllab": "GAR"}, {"displayOrder": 1, "syllab": "ROS"}],
      "roundTips": "Il mit au point un système pour tirer à travers l'hélice de son avion.",
      "roundListIndices": ["Quel aviateur fut le premier à traverser la Méditerranée en avion, en 1913 ?", "Un stade de tennis parisien porte son nom."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2039,
      "roundAnswer": "NUNGESSER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NUN"},
        {"displayOrder": 1, "syllab": "GES"},
        {"displayOrder": 2, "syllab": "SER"}
      ],
      "roundTips": "Leur avion ne fut jamais retrouvé.",
      "roundListIndices": ["Quel as français disparut avec François Coli en 1927 en tentant de traverser l'Atlantique à bord de « L'Oiseau blanc » ?", "Ils partirent du Bourget, quelques jours avant Lindbergh."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2040,
      "roundAnswer": "LINDBERGH",
      "roundRings": [{"displayOrder": 0, "syllab": "LIND"}, {"displayOrder": 1, "syllab": "BERGH"}],
      "roundTips": "Il mit un peu plus de trente-trois heures pour atterrir au Bourget.",
      "roundListIndices": ["Quel aviateur américain réussit le premier vol sans escale de New York à Paris, en 1927 ?", "Son avion s'appelait « Spirit of St. Louis »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2041,
      "roundAnswer": "EARHART",
      "roundRings": [{"displayOrder": 0, "syllab": "EAR"}, {"displayOrder": 1, "syllab": "HART"}],
      "roundTips": "On cherche encore son avion près de l'île de Nikumaroro.",
      "roundListIndices": ["Quelle aviatrice américaine fut la première femme à traverser seule l'Atlantique en avion, en 1932 ?", "Elle disparut au-dessus du Pacifique en 1937."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2042,
      "roundAnswer": "GAGARINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Son vol ne dura qu'environ 108 minutes.",
      "roundListIndices": ["Quel cosmonaute soviétique fut le premier homme dans l'espace, le 12 avril 1961 ?", "Son vaisseau s'appelait Vostok 1."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2043,
      "roundAnswer": "TERECHKOVA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TE"},
        {"displayOrder": 1, "syllab": "RECH"},
        {"displayOrder": 2, "syllab": "KO"},
        {"displayOrder": 3, "syllab": "VA"}
      ],
      "roundTips": "Son nom de code radio était « Tchaïka », la mouette.",
      "roundListIndices": ["Quelle cosmonaute soviétique fut la première femme dans l'espace, en 1963 ?", "Elle avait été parachutiste amateur avant d'être choisie."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2044,
      "roundAnswer": "ARMSTRONG",
      "roundRings": [{"displayOrder": 0, "syllab": "ARMS"}, {"displayOrder": 1, "syllab": "TRONG"}],
      "roundTips": "Il était accompagné de Buzz Aldrin ; Michael Collins restait en orbite.",
      "roundListIndices": ["Quel astronaute américain fut le premier à marcher sur la Lune, le 21 juillet 1969 ?", "Il prononça « un petit pas pour l'homme, un bond de géant pour l'humanité »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2045,
      "roundAnswer": "CHRÉTIEN",
      "roundRings": [{"displayOrder": 0, "syllab": "CHRÉ"}, {"displayOrder": 1, "syllab": "TIEN"}],
      "roundTips": "Il retourna dans l'espace en 1988 et y fit la première sortie française dans le vide.",
      "roundListIndices": ["Quel fut le premier Français à voler dans l'espace, en 1982, à bord d'une station soviétique ?", "Son prénom était Jean-Loup."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2046,
      "roundAnswer": "HAIGNERÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HAI"},
        {"displayOrder": 1, "syllab": "GNE"},
        {"displayOrder": 2, "syllab": "RÉ"}
      ],
      "roundTips": "Elle devint ensuite ministre de la Recherche.",
      "roundListIndices": ["Quelle astronaute fut la première Française dans l'espace, en 1996 ?", "Elle était médecin rhumatologue."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2047,
      "roundAnswer": "PESQUET",
      "roundRings": [{"displayOrder": 0, "syllab": "PES"}, {"displayOrder": 1, "syllab": "QUET"}],
      "roundTips": "Ses photos de la Terre vue de l'espace ont été suivies par des millions de personnes.",
      "roundListIndices": ["Quel astronaute français a séjourné deux fois dans la Station spatiale internationale, en 2016 et 2021 ?", "Il a commandé la station lors de sa deuxième mission."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2048,
      "roundAnswer": "SPOUTNIK",
      "roundRings": [{"displayOrder": 0, "syllab": "SPOUT"}, {"displayOrder": 1, "syllab": "NIK"}],
      "roundTips": "Il émettait un simple bip que les radioamateurs du monde entier pouvaient capter.",
      "roundListIndices": ["Quel fut le premier satellite artificiel, lancé par l'URSS en octobre 1957 ?", "Son nom russe signifie « compagnon de route »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2049,
      "roundAnswer": "LAÏKA",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "ÏKA"}],
      "roundTips": "Elle mourut quelques heures après le lancement, de chaleur et de stress.",
      "roundListIndices": ["Quelle chienne fut le premier animal en orbite, en 1957 ?", "Elle voyageait à bord de Spoutnik 2."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2050,
      "roundAnswer": "APOLLO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "POL"},
        {"displayOrder": 2, "syllab": "LO"}
      ],
      "roundTips": "Ses astronautes ont rapporté environ 380 kilogrammes de roches lunaires.",
      "roundListIndices": ["Quel programme américain envoya douze astronautes marcher sur la Lune entre 1969 et 1972 ?", "Sa treizième mission échoua, sans faire de victime."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2051,
      "roundAnswer": "KOUROU",
      "roundRings": [{"displayOrder": 0, "syllab": "KOU"}, {"displayOrder": 1, "syllab": "ROU"}],
      "roundTips": "Le centre spatial y a été installé à partir de 1964.",
      "roundListIndices": ["D'où décollent les fusées Ariane, en Guyane ?", "Sa position proche de l'équateur donne un élan aux fusées."],
      "difficulty": 4
    },
    {
      "id": 2052,
      "roundAnswer": "ROSETTA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "SET"},
        {"displayOrder": 2, "syllab": "TA"}
      ],
      "roundTips": "La comète qu'elle suivit s'appelle Tchourioumov-Guérassimenko.",
      "roundListIndices": ["Quelle sonde européenne posa en 2014 le petit robot Philae sur une comète ?", "Elle porte le nom d'une pierre qui permit de déchiffrer les hiéroglyphes."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2053,
      "roundAnswer": "VOYAGER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VO"},
        {"displayOrder": 1, "syllab": "YA"},
        {"displayOrder": 2, "syllab": "GER"}
      ],
      "roundTips": "La première a quitté la bulle du Soleil en 2012.",
      "roundListIndices": ["Quel nom portent les deux sondes américaines lancées en 1977, aujourd'hui aux confins du système solaire ?", "Elles emportent un disque d'or avec des sons et des images de la Terre."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2054,
      "roundAnswer": "CURIOSITY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CU"},
        {"displayOrder": 1, "syllab": "RIO"},
        {"displayOrder": 2, "syllab": "SI"},
        {"displayOrder": 3, "syllab": "TY"}
      ],
      "roundTips": "Il se posa grâce à une grue volante qui le descendit au bout de câbles.",
      "roundListIndices": ["Quel robot américain explore le cratère Gale, sur Mars, depuis 2012 ?", "Il a la taille d'une petite voiture."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2055,
      "roundAnswer": "CASSINI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAS"},
        {"displayOrder": 1, "syllab": "SI"},
        {"displayOrder": 2, "syllab": "NI"}
      ],
      "roundTips": "Elle déposa le module Huygens sur Titan, la plus grande lune de Saturne.",
      "roundListIndices": ["Quelle sonde étudia Saturne de 2004 à 2017 avant de plonger dans son atmosphère ?", "Elle porte le nom d'un astronome qui découvrit une division dans les anneaux."],
      "answerGender": "f",
      "difficulty": 4
    },
    {
      "id": 2056,
      "roundAnswer": "GALILEO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "LE"},
        {"displayOrder": 3, "syllab": "O"}
      ],
      "roundTips": "Il est plus précis que le GPS pour le grand public, à environ un mètre près.",
      "roundListIndices": ["Quel système européen de positionnement par satellites rivalise avec le GPS américain ?", "Il porte le nom d'un savant italien."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2057,
      "roundAnswer": "SÉRAIL",
      "roundRings": [{"displayOrder": 0, "syllab": "SÉ"}, {"displayOrder": 1, "syllab": "RAIL"}],
      "roundTips": "Le palais de Topkapi, à Istanbul, en fut le plus célèbre.",
      "roundListIndices": ["Comment appelait-on le palais du sultan ottoman, et par extension le milieu fermé du pouvoir ?", "Racine y place l'action de « Bajazet »."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2058,
      "roundAnswer": "CALIFAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "FAT"}
      ],
      "roundTips": "Celui des Ottomans fut aboli par la Turquie en 1924.",
      "roundListIndices": ["Comment appelle-t-on le territoire gouverné par un successeur du prophète de l'islam ?", "Celui des Abbassides avait Bagdad pour capitale."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2059,
      "roundAnswer": "SHOGUN",
      "roundRings": [{"displayOrder": 0, "syllab": "SHO"}, {"displayOrder": 1, "syllab": "GUN"}],
      "roundTips": "Le dernier, Tokugawa Yoshinobu, rendit le pouvoir en 1867.",
      "roundListIndices": ["Quel titre portait le chef militaire qui gouvernait réellement le Japon pendant des siècles ?", "L'empereur, lui, restait à Kyoto sans pouvoir réel."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2060,
      "roundAnswer": "MANDARIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAN"},
        {"displayOrder": 1, "syllab": "DA"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Au figuré, on parle de mandarins pour les pontes d'une université.",
      "roundListIndices": ["Comment appelait-on un haut fonctionnaire de la Chine impériale, recruté sur concours ?", "Le mot désigne aussi la langue officielle de la Chine."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2061,
      "roundAnswer": "MAHARADJA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MA"},
        {"displayOrder": 1, "syllab": "HA"},
        {"displayOrder": 2, "syllab": "RAD"},
        {"displayOrder": 3, "syllab": "JA"}
      ],
      "roundTips": "Certains possédaient des collections de bijoux parmi les plus riches du monde.",
      "roundListIndices": ["Quel titre portaient les princes qui régnaient sur les royaumes de l'Inde ?", "Son nom signifie « grand roi » en sanskrit."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2062,
      "roundAnswer": "NÉGUS",
      "roundRings": [{"displayOrder": 0, "syllab": "NÉ"}, {"displayOrder": 1, "syllab": "GUS"}],
      "roundTips": "Les rastafaris de Jamaïque vénèrent ce dernier souverain.",
      "roundListIndices": ["Quel titre portait l'empereur d'Éthiopie ?", "Hailé Sélassié fut le dernier à le porter."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2063,
      "roundAnswer": "DOGE",
      "roundRings": [{"displayOrder": 0, "syllab": "DO"}, {"displayOrder": 1, "syllab": "GE"}],
      "roundTips": "Chaque année, il « épousait » la mer en jetant un anneau dans l'Adriatique.",
      "roundListIndices": ["Quel titre portait le chef élu de la république de Venise ?", "Son palais borde la place Saint-Marc."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2064,
      "roundAnswer": "PODESTAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PO"},
        {"displayOrder": 1, "syllab": "DES"},
        {"displayOrder": 2, "syllab": "TAT"}
      ],
      "roundTips": "Son mandat durait souvent un an seulement.",
      "roundListIndices": ["Comment appelait-on le magistrat étranger appelé à gouverner une ville italienne au Moyen Âge ?", "On le choisissait au-dehors pour qu'il reste neutre entre les familles rivales."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2065,
      "roundAnswer": "TRIBUN",
      "roundRings": [{"displayOrder": 0, "syllab": "TRI"}, {"displayOrder": 1, "syllab": "BUN"}],
      "roundTips": "Sa personne était sacrée : le frapper était un crime.",
      "roundListIndices": ["Quel magistrat romain défendait les droits de la plèbe ?", "Les frères Gracques occupèrent cette charge au IIe siècle avant notre ère."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2066,
      "roundAnswer": "CENSEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "CEN"}, {"displayOrder": 1, "syllab": "SEUR"}],
      "roundTips": "Dans les lycées français, le mot a longtemps désigné le responsable de la discipline.",
      "roundListIndices": ["Quel magistrat romain recensait les citoyens et surveillait les mœurs ?", "Caton l'Ancien en fut un célèbre et sévère."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2067,
      "roundAnswer": "PROCONSUL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "CON"},
        {"displayOrder": 2, "syllab": "SUL"}
      ],
      "roundTips": "Au figuré, le mot désigne un homme qui gouverne avec autorité loin du pouvoir central.",
      "roundListIndices": ["Comment appelait-on le gouverneur d'une province romaine, ancien magistrat ?", "Ponce Pilate, lui, n'était que préfet de Judée."],
      "answerGender": "m",
      "difficulty": 4
    },
    {
      "id": 2068,
      "roundAnswer": "BOULEVARD",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BOU"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "VARD"}
      ],
      "roundTips": "Le « théâtre de boulevard » doit son nom aux salles du boulevard du Temple.",
      "roundListIndices": ["Comment appelle-t-on une large avenue, souvent bâtie à l'emplacement d'anciens remparts ?", "Le mot vient du néerlandais « bolwerk », le rempart."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2069,
      "roundAnswer": "RUELLE",
      "roundRings": [{"displayOrder": 0, "syllab": "RUEL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Au XVIIe siècle, les précieuses recevaient leurs invités dans celle de leur chambre.",
      "roundListIndices": ["Comment appelle-t-on une rue très étroite ?", "C'est aussi l'espace entre le lit et le mur."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2070,
      "roundAnswer": "FONTAINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FON"},
        {"displayOrder": 1, "syllab": "TAI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Les pièces jetées dans celle-ci sont reversées à une œuvre de charité.",
      "roundListIndices": ["Comment appelle-t-on une construction d'où coule de l'eau sur une place ?", "Celle de Trevi, à Rome, reçoit des pièces lancées par les touristes."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2071,
      "roundAnswer": "KIOSQUE",
      "roundRings": [{"displayOrder": 0, "syllab": "KIOS"}, {"displayOrder": 1, "syllab": "QUE"}],
      "roundTips": "Paris en installa beaucoup sur ses boulevards au XIXe siècle.",
      "roundListIndices": ["Comment appelle-t-on un petit pavillon où l'on vend des journaux ou où jouent les fanfares ?", "Le mot vient du turc, où il désignait un pavillon de jardin."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2072,
      "roundAnswer": "LAMPADAIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LAM"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "DAI"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Paris fut surnommée la « Ville Lumière », en partie pour son éclairage public.",
      "roundListIndices": ["Comment appelle-t-on un haut poteau qui porte une lampe pour éclairer la rue ?", "Autrefois, un allumeur passait chaque soir avec sa perche."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2073,
      "roundAnswer": "TROTTOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "TROT"}, {"displayOrder": 1, "syllab": "TOIR"}],
      "roundTips": "Le mot vient du verbe « trotter ».",
      "roundListIndices": ["Comment appelle-t-on la partie surélevée de la rue réservée aux piétons ?", "Le premier de Paris fut construit sur le Pont-Neuf."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2074,
      "roundAnswer": "GOUTTIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GOUT"},
        {"displayOrder": 1, "syllab": "TIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Elle conduit l'eau vers un tuyau de descente.",
      "roundListIndices": ["Comment appelle-t-on le conduit qui recueille l'eau de pluie au bord d'un toit ?", "Un chat des rues est dit « de … »."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2075,
      "roundAnswer": "PERSIENNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PER"},
        {"displayOrder": 1, "syllab": "SIEN"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Elle protège du soleil tout en laissant entrer un peu de lumière.",
      "roundListIndices": ["Comment appelle-t-on un volet fait de lamelles inclinées qui laissent passer l'air ?", "Son nom évoque la Perse."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2076,
      "roundAnswer": "CYCLAMEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CY"},
        {"displayOrder": 1, "syllab": "CLA"},
        {"displayOrder": 2, "syllab": "MEN"}
      ],
      "roundTips": "Son tubercule, toxique, était surnommé « pain de pourceau ».",
      "roundListIndices": ["Quelle petite plante aux pétales retroussés fleurit en hiver et décore souvent les appuis de fenêtre ?", "Sauvage, il pousse dans les sous-bois des Alpes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2077,
      "roundAnswer": "BRUYÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BRU"},
        {"displayOrder": 1, "syllab": "YÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le miel qu'en tirent les abeilles est sombre et très parfumé.",
      "roundListIndices": ["Quel arbrisseau aux petites fleurs mauves couvre les landes de Bretagne et d'Écosse ?", "Sa racine sert à fabriquer des pipes."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2078,
      "roundAnswer": "GENÊT",
      "roundRings": [{"displayOrder": 0, "syllab": "GE"}, {"displayOrder": 1, "syllab": "NÊT"}],
      "roundTips": "Geoffroy d'Anjou en portait, dit-on, un rameau à son chapeau.",
      "roundListIndices": ["Quel arbuste aux fleurs jaunes d'or colore les landes au printemps ?", "La dynastie des Plantagenêts lui doit son nom."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2079,
      "roundAnswer": "AJONC",
      "roundRings": [{"displayOrder": 0, "syllab": "A"}, {"displayOrder": 1, "syllab": "JONC"}],
      "roundTips": "Il fleurit presque toute l'année, d'où un dicton anglais : « quand il n'est pas en fleur, l'amour n'est pas de saison ».",
      "roundListIndices": ["Quel arbuste épineux aux fleurs jaunes pousse dans les landes bretonnes ?", "Autrefois, on le broyait pour nourrir les chevaux."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2080,
      "roundAnswer": "FOUGÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FOU"},
        {"displayOrder": 1, "syllab": "GÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Il y a 300 millions d'années, certaines formaient des forêts d'arbres de plusieurs mètres.",
      "roundListIndices": ["Quelle plante sans fleurs se reproduit grâce à des spores placées sous ses feuilles ?", "Ses jeunes pousses s'enroulent en crosse."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2081,
      "roundAnswer": "LIERRE",
      "roundRings": [{"displayOrder": 0, "syllab": "LIER"}, {"displayOrder": 1, "syllab": "RE"}],
      "roundTips": "Ses fleurs, en automne, nourrissent les insectes quand les autres ont fané.",
      "roundListIndices": ["Quelle plante grimpante aux feuilles persistantes s'accroche aux murs et aux troncs ?", "Il n'est pas un parasite : il se nourrit par ses propres racines dans le sol."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2082,
      "roundAnswer": "ORTIE",
      "roundRings": [{"displayOrder": 0, "syllab": "OR"}, {"displayOrder": 1, "syllab": "TIE"}],
      "roundTips": "Ses fibres ont servi à tisser des étoffes jusqu'au XXe siècle.",
      "roundListIndices": ["Quelle plante pique la peau avec ses poils quand on la touche ?", "On en fait pourtant une soupe délicieuse."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2083,
      "roundAnswer": "PISSENLIT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PIS"},
        {"displayOrder": 1, "syllab": "SEN"},
        {"displayOrder": 2, "syllab": "LIT"}
      ],
      "roundTips": "« Manger les … par la racine », c'est être mort et enterré.",
      "roundListIndices": ["Quelle fleur jaune se transforme en une boule de graines que l'on souffle ?", "Ses feuilles se mangent en salade."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2084,
      "roundAnswer": "PÂQUERETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÂ"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "RET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Son nom vient de ce qu'elle fleurit autour de Pâques.",
      "roundListIndices": ["Quelle petite fleur blanche au cœur jaune parsème les pelouses ?", "On l'effeuille parfois pour savoir si l'on est aimé."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2085,
      "roundAnswer": "BLEUET",
      "roundRings": [{"displayOrder": 0, "syllab": "BLEU"}, {"displayOrder": 1, "syllab": "ET"}],
      "roundTips": "On l'épingle au revers le 11 novembre, comme les Anglais portent le coquelicot.",
      "roundListIndices": ["Quelle fleur des champs de blé, couleur d'azur, est le symbole du souvenir des soldats français ?", "Les jeunes recrues de 1915 furent surnommées ainsi pour leur uniforme."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2086,
      "roundAnswer": "CHÈVREFEUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHÈ"},
        {"displayOrder": 1, "syllab": "VRE"},
        {"displayOrder": 2, "syllab": "FEUIL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Ses fleurs, en tube, attirent les papillons de nuit.",
      "roundListIndices": ["Quelle plante grimpante aux fleurs très parfumées le soir est chère à Marie de France ?", "Son lai raconte l'amour de Tristan et Iseut."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2087,
      "roundAnswer": "ACACIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "CIA"}
      ],
      "roundTips": "Le plus vieil arbre de Paris, square René-Viviani, en est un, planté vers 1601 par Jean Robin.",
      "roundListIndices": ["Sous quel nom appelle-t-on couramment le robinier, dont les fleurs blanches donnent un miel très clair ?", "On fait des beignets de ses fleurs."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2088,
      "roundAnswer": "TILLEUL",
      "roundRings": [{"displayOrder": 0, "syllab": "TIL"}, {"displayOrder": 1, "syllab": "LEUL"}],
      "roundTips": "Il peut vivre plusieurs siècles et ombrage les places de nombreux villages.",
      "roundListIndices": ["De quel arbre tire-t-on une infusion qui aide à dormir ?", "Proust y trempe sa madeleine chez sa tante Léonie."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2089,
      "roundAnswer": "SAULE",
      "roundRings": [{"displayOrder": 0, "syllab": "SAU"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Son écorce contient de la salicine, à l'origine de l'aspirine.",
      "roundListIndices": ["Quel arbre des bords de l'eau a des branches souples qui servent à la vannerie ?", "Le pleureur laisse tomber ses branches jusqu'au sol."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2090,
      "roundAnswer": "PEUPLIER",
      "roundRings": [{"displayOrder": 0, "syllab": "PEU"}, {"displayOrder": 1, "syllab": "PLIER"}],
      "roundTips": "Son duvet blanc vole au printemps comme de la neige.",
      "roundListIndices": ["Quel grand arbre élancé borde souvent les routes et les rivières ?", "Son bois léger sert à fabriquer des cagettes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2091,
      "roundAnswer": "CYPRÈS",
      "roundRings": [{"displayOrder": 0, "syllab": "CY"}, {"displayOrder": 1, "syllab": "PRÈS"}],
      "roundTips": "Il sert de brise-vent contre le mistral.",
      "roundListIndices": ["Quel conifère en forme de flamme borde les cimetières et les routes de Provence ?", "Van Gogh l'a souvent peint, tordu par le vent."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2092,
      "roundAnswer": "MÉLÈZE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "LÈ"},
        {"displayOrder": 2, "syllab": "ZE"}
      ],
      "roundTips": "Son bois, très résistant à l'humidité, sert à faire des bardeaux.",
      "roundListIndices": ["Quel conifère des montagnes perd ses aiguilles en hiver ?", "Il prend une couleur dorée à l'automne."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2093,
      "roundAnswer": "ÉPICÉA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "CÉA"}
      ],
      "roundTips": "Ses cônes pendent sous les branches, alors que ceux du sapin se dressent.",
      "roundListIndices": ["Quel conifère aux aiguilles piquantes fournit le bois des violons ?", "On le prend souvent pour un sapin de Noël."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2094,
      "roundAnswer": "CÈDRE",
      "roundRings": [{"displayOrder": 0, "syllab": "CÈ"}, {"displayOrder": 1, "syllab": "DRE"}],
      "roundTips": "Les Phéniciens construisaient leurs navires avec son bois.",
      "roundListIndices": ["Quel grand conifère figure sur le drapeau du Liban ?", "Bernard de Jussieu en rapporta un, dit-on, dans son chapeau, pour le jardin des Plantes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2095,
      "roundAnswer": "SORBIER",
      "roundRings": [{"displayOrder": 0, "syllab": "SOR"}, {"displayOrder": 1, "syllab": "BIER"}],
      "roundTips": "Ses baies, crues, sont amères, mais on en fait de la gelée.",
      "roundListIndices": ["Quel arbre aux grappes de baies rouge orangé attire les grives en automne ?", "On l'appelle aussi l'arbre aux oiseaux."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2096,
      "roundAnswer": "NOYER",
      "roundRings": [{"displayOrder": 0, "syllab": "NO"}, {"displayOrder": 1, "syllab": "YER"}],
      "roundTips": "Rien ne pousse bien sous lui : ses feuilles libèrent une substance qui gêne les autres plantes.",
      "roundListIndices": ["Quel arbre donne des fruits à coque que l'on récolte à l'automne dans le Périgord ?", "Son bois, sombre et dur, est apprécié des ébénistes."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2097,
      "roundAnswer": "CHÂTAIGNIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHÂ"},
        {"displayOrder": 1, "syllab": "TAI"},
        {"displayOrder": 2, "syllab": "GNIER"}
      ],
      "roundTips": "Sa farine a longtemps nourri les montagnards.",
      "roundListIndices": ["Quel arbre de Corse et des Cévennes fut surnommé « l'arbre à pain » ?", "Ses fruits sont enveloppés dans une bogue piquante."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2098,
      "roundAnswer": "FIGUIER",
      "roundRings": [{"displayOrder": 0, "syllab": "FI"}, {"displayOrder": 1, "syllab": "GUIER"}],
      "roundTips": "Sa sève blanche irrite la peau au soleil.",
      "roundListIndices": ["Quel arbre méditerranéen aux larges feuilles donne des fruits violets ou verts en été ?", "Il pousse parfois sur les vieux murs."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2099,
      "roundAnswer": "AMANDIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "MAN"},
        {"displayOrder": 2, "syllab": "DIER"}
      ],
      "roundTips": "Ses graines douces se mangent, mais celles de certaines variétés amères sont toxiques.",
      "roundListIndices": ["Quel arbre fleurit de blanc et de rose dès la fin de l'hiver en Provence ?", "Van Gogh en peignit une branche en fleur pour la naissance de son neveu."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2100,
      "roundAnswer": "PRUNIER",
      "roundRings": [{"displayOrder": 0, "syllab": "PRU"}, {"displayOrder": 1, "syllab": "NIER"}],
      "roundTips": "« Secouer comme un … », c'est secouer très fort.",
      "roundListIndices": ["Quel arbre fruitier donne les mirabelles de Lorraine et les reines-claudes ?", "Séchés, ses fruits d'Agen se gardent tout l'hiver."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2101,
      "roundAnswer": "CITRONNIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "TRON"},
        {"displayOrder": 2, "syllab": "NIER"}
      ],
      "roundTips": "Il peut porter en même temps des fleurs et des fruits mûrs.",
      "roundListIndices": ["Quel arbre de la côte méditerranéenne donne des agrumes jaunes et acides ?", "Menton fête chaque année ses fruits en février."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2102,
      "roundAnswer": "OLIVERAIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "VE"},
        {"displayOrder": 3, "syllab": "RAIE"}
      ],
      "roundTips": "En Provence, on gaule les branches ou on les peigne pour faire tomber les fruits dans des filets.",
      "roundListIndices": ["Comment appelle-t-on un champ planté d'oliviers ?", "On y cueille les fruits en automne et en hiver."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2103,
      "roundAnswer": "PALMERAIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAL"},
        {"displayOrder": 1, "syllab": "ME"},
        {"displayOrder": 2, "syllab": "RAIE"}
      ],
      "roundTips": "Sous les palmiers, on cultive des arbres fruitiers, puis des légumes : c'est une culture en étages.",
      "roundListIndices": ["Comment appelle-t-on une plantation de palmiers dattiers, comme à Marrakech ?", "On la trouve autour des oasis."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2104,
      "roundAnswer": "RIZIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RI"},
        {"displayOrder": 1, "syllab": "ZIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "La Camargue en compte aussi, entre les bras du Rhône.",
      "roundListIndices": ["Comment appelle-t-on un champ inondé où l'on cultive le riz ?", "Celles de Banaue, aux Philippines, sont bâties en terrasses."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2105,
      "roundAnswer": "HOUBLON",
      "roundRings": [{"displayOrder": 0, "syllab": "HOU"}, {"displayOrder": 1, "syllab": "BLON"}],
      "roundTips": "Ses cônes séchés entrent aussi dans des tisanes qui aident à dormir.",
      "roundListIndices": ["Quelle plante grimpante donne à la bière son amertume ?", "On en cultive beaucoup en Alsace."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2106,
      "roundAnswer": "LUZERNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LU"},
        {"displayOrder": 1, "syllab": "ZER"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Ses racines peuvent descendre à plusieurs mètres de profondeur.",
      "roundListIndices": ["Quelle plante fourragère aux fleurs violettes enrichit le sol en azote ?", "On la donne au bétail, fraîche ou en foin."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2107,
      "roundAnswer": "COLZA",
      "roundRings": [{"displayOrder": 0, "syllab": "COL"}, {"displayOrder": 1, "syllab": "ZA"}],
      "roundTips": "Son nom vient du néerlandais « koolzaad », graine de chou.",
      "roundListIndices": ["Quelle plante aux fleurs jaunes vif couvre les champs au printemps et donne une huile ?", "On en tire aussi un carburant."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2108,
      "roundAnswer": "CHANVRE",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAN"}, {"displayOrder": 1, "syllab": "VRE"}],
      "roundTips": "La marine royale en consommait d'immenses quantités pour ses gréements.",
      "roundListIndices": ["Quelle plante à fibres servait à fabriquer les cordages des navires ?", "Ses graines donnent une huile riche."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2109,
      "roundAnswer": "TABAC",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "BAC"}],
      "roundTips": "Catherine de Médicis en prisait, croyant soigner ses migraines.",
      "roundListIndices": ["Quelle plante, rapportée d'Amérique, Jean Nicot fit-il connaître à la cour de France ?", "La nicotine doit son nom à ce diplomate."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2110,
      "roundAnswer": "TAMBOURIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TAM"},
        {"displayOrder": 1, "syllab": "BOU"},
        {"displayOrder": 2, "syllab": "RIN"}
      ],
      "roundTips": "Alphonse Daudet a fait d'un joueur de cet instrument le héros de « Numa Roumestan ».",
      "roundListIndices": ["Quel long instrument à percussion provençal accompagne le galoubet dans les farandoles ?", "Le musicien frappe la peau d'une main et joue de la flûte de l'autre."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2111,
      "roundAnswer": "BINIOU",
      "roundRings": [{"displayOrder": 0, "syllab": "BI"}, {"displayOrder": 1, "syllab": "NIOU"}],
      "roundTips": "Les sonneurs de couple animent les festoù-noz.",
      "roundListIndices": ["Comment appelle-t-on la petite cornemuse bretonne ?", "Il joue en couple avec la bombarde."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2112,
      "roundAnswer": "VIELLE",
      "roundRings": [{"displayOrder": 0, "syllab": "VIEL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Au Moyen Âge, elle était si grande qu'il fallait deux musiciens pour en jouer.",
      "roundListIndices": ["Quel instrument à cordes frottées par une roue que l'on tourne à la manivelle anime les bals du Berry ?", "On l'appelle « à roue »."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2113,
      "roundAnswer": "XYLOPHONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "XY"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "PHO"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Saint-Saëns l'utilise pour imiter des squelettes qui dansent dans « Danse macabre ».",
      "roundListIndices": ["Quel instrument est fait de lames de bois que l'on frappe avec des baguettes ?", "Son nom grec signifie « le son du bois »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2114,
      "roundAnswer": "TRIANGLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "AN"},
        {"displayOrder": 2, "syllab": "GLE"}
      ],
      "roundTips": "Liszt lui donna un rôle si visible dans un concerto qu'on surnomma l'œuvre le « concerto pour triangle ».",
      "roundListIndices": ["Quel petit instrument à percussion en métal a la forme d'une figure géométrique à trois côtés ?", "On le frappe avec une petite tige de métal."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2115,
      "roundAnswer": "TIMBALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TIM"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le même mot désigne un gobelet de métal et un plat de pâtes en croûte.",
      "roundListIndices": ["Quel grand tambour en forme de chaudron peut être accordé sur une note précise ?", "Le musicien change la note avec une pédale."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2116,
      "roundAnswer": "CYMBALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CYM"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les plus réputées portent le nom d'une famille de fondeurs d'Istanbul, active depuis le XVIIe siècle.",
      "roundListIndices": ["Quel instrument en forme de disque de bronze se frappe ou s'entrechoque ?", "Le batteur en a plusieurs autour de lui."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2117,
      "roundAnswer": "CONTREBASSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "TRE"},
        {"displayOrder": 2, "syllab": "BAS"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Patrick Süskind lui a consacré une pièce de théâtre à un seul personnage.",
      "roundListIndices": ["Quel est le plus grand et le plus grave des instruments à cordes de l'orchestre ?", "Au jazz, on en pince les cordes."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2118,
      "roundAnswer": "BASSON",
      "roundRings": [{"displayOrder": 0, "syllab": "BAS"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "Dans « Pierre et le Loup », il incarne le grand-père.",
      "roundListIndices": ["Quel instrument à vent à anche double est le plus grave des bois ?", "Son tube, replié sur lui-même, mesure plus de deux mètres et demi."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2119,
      "roundAnswer": "CORNEMUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "MU"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Le musicien presse la poche sous son bras pour garder un son continu.",
      "roundListIndices": ["Quel instrument à vent possède une poche que le musicien gonfle d'air ?", "Elle est le symbole de l'Écosse."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2120,
      "roundAnswer": "UKULÉLÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "U"},
        {"displayOrder": 1, "syllab": "KU"},
        {"displayOrder": 2, "syllab": "LÉ"},
        {"displayOrder": 3, "syllab": "LÉ"}
      ],
      "roundTips": "Son nom hawaïen signifierait « puce sauteuse ».",
      "roundListIndices": ["Quelle petite guitare à quatre cordes est devenue le symbole d'Hawaï ?", "Elle fut apportée par des immigrés portugais au XIXe siècle."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2121,
      "roundAnswer": "BANJO",
      "roundRings": [{"displayOrder": 0, "syllab": "BAN"}, {"displayOrder": 1, "syllab": "JO"}],
      "roundTips": "Il a souvent cinq cordes, dont une courte qui sonne sans cesse.",
      "roundListIndices": ["Quel instrument à cordes, à caisse ronde tendue d'une peau, est typique de la musique country ?", "Ses ancêtres furent apportés d'Afrique par les esclaves."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2122,
      "roundAnswer": "MANDOLINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAN"},
        {"displayOrder": 1, "syllab": "DO"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "En cuisine, le même mot désigne un ustensile qui coupe les légumes en tranches fines.",
      "roundListIndices": ["Quel petit instrument italien à cordes doubles se joue avec un médiator, en trémolo ?", "Naples en fut le berceau."],
      "answerGender": "f",
      "difficulty": 3
    },
    {
      "id": 2123,
      "roundAnswer": "SITAR",
      "roundRings": [{"displayOrder": 0, "syllab": "SI"}, {"displayOrder": 1, "syllab": "TAR"}],
      "roundTips": "Il possède des cordes sympathiques qui vibrent seules, sans être touchées.",
      "roundListIndices": ["Quel instrument indien à long manche, popularisé par Ravi Shankar, a fasciné les Beatles ?", "George Harrison en joua sur « Norwegian Wood »."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2124,
      "roundAnswer": "DIDGERIDOO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DID"},
        {"displayOrder": 1, "syllab": "GE"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "DOO"}
      ],
      "roundTips": "Cette technique s'appelle la respiration circulaire.",
      "roundListIndices": ["Quel long tube de bois, creusé par les termites, est joué par les Aborigènes d'Australie ?", "Le musicien respire par le nez en soufflant sans s'arrêter."],
      "answerGender": "m",
      "difficulty": 3
    },
    {
      "id": 2125,
      "roundAnswer": "DJEMBÉ",
      "roundRings": [{"displayOrder": 0, "syllab": "DJEM"}, {"displayOrder": 1, "syllab": "BÉ"}],
      "roundTips": "Il vient de l'ancien empire du Mali.",
      "roundListIndices": ["Quel tambour en forme de calice, venu d'Afrique de l'Ouest, se joue à mains nues ?", "Sa peau est souvent de chèvre."],
      "answerGender": "m",
      "difficulty": 3
    }
  ],
  "clueQuestions": [
    {
      "id": 5001,
      "roundAnswer": "SABLE",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "BLE"}],
      "roundTips": "Le sable vient surtout de roches et de coquillages usés par l'eau pendant des milliers d'années.",
      "roundListIndices": ["Matière faite de minuscules grains, idéale pour bâtir des châteaux.", "Il s'écoule aussi dans le verre d'une horloge à l'ancienne que l'on retourne."],
      "clueQuestionNumber": 1,
      "secretWordId": 1
    },
    {
      "id": 5002,
      "roundAnswer": "VAGUE",
      "roundRings": [{"displayOrder": 0, "syllab": "VA"}, {"displayOrder": 1, "syllab": "GUE"}],
      "roundTips": "La plupart des vagues naissent du vent qui souffle à la surface de la mer.",
      "roundListIndices": ["Mouvement de l'eau qui vient se briser sur le rivage.", "Les surfeurs la guettent pour glisser dessus."],
      "clueQuestionNumber": 2,
      "secretWordId": 1
    },
    {
      "id": 5003,
      "roundAnswer": "PARASOL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "SOL"}
      ],
      "roundTips": "Son nom vient de l'italien et signifie « contre le soleil ».",
      "roundListIndices": ["Grand objet pliant qui protège du soleil.", "On le plante près de sa serviette pour avoir de l'ombre."],
      "clueQuestionNumber": 3,
      "secretWordId": 1,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PARA"}, {"displayOrder": 1, "syllab": "SOL"}]
    },
    {
      "id": 5004,
      "roundAnswer": "CARTABLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "BLE"}
      ],
      "roundTips": "On conseille qu'un cartable ne pèse pas plus d'un dixième du poids de l'enfant.",
      "roundListIndices": ["Sac où l'élève range ses cahiers et ses livres.", "Il se porte souvent sur le dos, avec deux bretelles."],
      "clueQuestionNumber": 1,
      "secretWordId": 2,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "TABLE"}]
    },
    {
      "id": 5005,
      "roundAnswer": "MAÎTRESSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAÎ"},
        {"displayOrder": 1, "syllab": "TRES"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Maître et maîtresse viennent du latin « magister », celui qui dirige et enseigne.",
      "roundListIndices": ["Celle qui fait la classe aux jeunes enfants.", "Les écoliers l'appellent ainsi, même si son titre officiel est différent."],
      "clueQuestionNumber": 2,
      "secretWordId": 2
    },
    {
      "id": 5006,
      "roundAnswer": "RÉCRÉATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RÉ"},
        {"displayOrder": 1, "syllab": "CRÉ"},
        {"displayOrder": 2, "syllab": "A"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "Le mot vient du latin « recreare », qui veut dire « redonner des forces ».",
      "roundListIndices": ["Pause entre deux leçons, pendant laquelle on joue dans la cour.", "Une sonnerie en annonce la fin."],
      "clueQuestionNumber": 3,
      "secretWordId": 2
    },
    {
      "id": 5007,
      "roundAnswer": "FLOCON",
      "roundRings": [{"displayOrder": 0, "syllab": "FLO"}, {"displayOrder": 1, "syllab": "CON"}],
      "roundTips": "Les cristaux de neige ont presque toujours six branches, à cause de la structure de la glace.",
      "roundListIndices": ["Petit cristal de glace qui tombe du ciel en silence.", "On dit qu'il n'en existe pas deux exactement pareils."],
      "clueQuestionNumber": 1,
      "secretWordId": 3
    },
    {
      "id": 5008,
      "roundAnswer": "ÉCHARPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CHAR"},
        {"displayOrder": 2, "syllab": "PE"}
      ],
      "roundTips": "L'écharpe bleu, blanc, rouge est l'insigne officiel des maires de France.",
      "roundListIndices": ["Longue bande de laine que l'on enroule autour du cou.", "Le maire en porte une tricolore lors des cérémonies."],
      "clueQuestionNumber": 2,
      "secretWordId": 3,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "CHARPE"}]
    },
    {
      "id": 5009,
      "roundAnswer": "BONNET",
      "roundRings": [{"displayOrder": 0, "syllab": "BON"}, {"displayOrder": 1, "syllab": "NET"}],
      "roundTips": "Les marins de la Marine nationale portent un bonnet appelé bachi, orné d'un pompon rouge.",
      "roundListIndices": ["Coiffure de laine qui tient chaud à la tête.", "Celui du père Noël est rouge, avec un pompon blanc."],
      "clueQuestionNumber": 3,
      "secretWordId": 3
    },
    {
      "id": 5010,
      "roundAnswer": "GÂTEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "GÂ"}, {"displayOrder": 1, "syllab": "TEAU"}],
      "roundTips": "Au Moyen Âge, le mot s'écrivait « gastel ».",
      "roundListIndices": ["Pâtisserie sucrée que l'on partage lors d'une fête.", "On le coupe en parts, et il est souvent au chocolat."],
      "clueQuestionNumber": 1,
      "secretWordId": 4
    },
    {
      "id": 5011,
      "roundAnswer": "BOUGIE",
      "roundRings": [{"displayOrder": 0, "syllab": "BOU"}, {"displayOrder": 1, "syllab": "GIE"}],
      "roundTips": "Avant l'électricité, on s'éclairait aussi avec des chandelles de suif, une graisse animale qui fumait beaucoup.",
      "roundListIndices": ["Bâton de cire muni d'une mèche que l'on allume.", "On en souffle autant que d'années sur un gâteau d'anniversaire."],
      "clueQuestionNumber": 2,
      "secretWordId": 4
    },
    {
      "id": 5012,
      "roundAnswer": "CADEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "DEAU"}],
      "roundTips": "À l'origine, le mot désignait une lettre majuscule décorée de grands traits dans un manuscrit.",
      "roundListIndices": ["Objet que l'on offre, souvent emballé dans du papier.", "On le déballe avec impatience en arrachant le ruban."],
      "clueQuestionNumber": 3,
      "secretWordId": 4
    },
    {
      "id": 5013,
      "roundAnswer": "CASSEROLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAS"},
        {"displayOrder": 1, "syllab": "SE"},
        {"displayOrder": 2, "syllab": "RO"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "« Traîner des casseroles », c'est être poursuivi par de vieilles affaires gênantes.",
      "roundListIndices": ["Récipient à manche dans lequel on fait chauffer le lait.", "Quand on chante faux, on dit qu'on chante comme elle."],
      "clueQuestionNumber": 1,
      "secretWordId": 5,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CASSE"}, {"displayOrder": 1, "syllab": "ROLE"}]
    },
    {
      "id": 5014,
      "roundAnswer": "RECETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RE"},
        {"displayOrder": 1, "syllab": "CET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Les plus vieilles recettes connues ont été écrites sur des tablettes d'argile en Mésopotamie, il y a près de 4 000 ans.",
      "roundListIndices": ["Liste des ingrédients et des étapes pour préparer un plat.", "Le même mot désigne l'argent encaissé par un commerçant."],
      "clueQuestionNumber": 2,
      "secretWordId": 5
    },
    {
      "id": 5015,
      "roundAnswer": "TABLIER",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "BLIER"}],
      "roundTips": "« Rendre son tablier » veut dire quitter son emploi.",
      "roundListIndices": ["Vêtement que l'on noue devant soi pour ne pas se salir.", "Le même mot désigne la partie d'un pont sur laquelle on roule."],
      "clueQuestionNumber": 3,
      "secretWordId": 5
    },
    {
      "id": 5016,
      "roundAnswer": "CHAMPIGNON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHAM"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "GNON"}
      ],
      "roundTips": "Les champignons ne sont ni des plantes ni des animaux : ils forment un règne à part.",
      "roundListIndices": ["Il pousse au pied des arbres, avec un pied et un chapeau.", "Certains sont délicieux, d'autres très dangereux : mieux vaut les faire vérifier par un pharmacien."],
      "clueQuestionNumber": 1,
      "secretWordId": 6,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHAMPI"}, {"displayOrder": 1, "syllab": "GNON"}]
    },
    {
      "id": 5017,
      "roundAnswer": "ÉCUREUIL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "REUIL"}
      ],
      "roundTips": "Il ne s'endort pas pour tout l'hiver : il reste seulement blotti dans son nid par les grands froids.",
      "roundListIndices": ["Petit rongeur roux à la queue en panache.", "Il cache des noisettes pour les manger quand il fait froid."],
      "clueQuestionNumber": 2,
      "secretWordId": 6
    },
    {
      "id": 5018,
      "roundAnswer": "BÛCHERON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BÛ"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "RON"}
      ],
      "roundTips": "Le mot vient de « bûche », le morceau de bois que l'on met dans la cheminée.",
      "roundListIndices": ["Personne dont le métier est d'abattre les arbres.", "Il manie la hache et la tronçonneuse."],
      "clueQuestionNumber": 3,
      "secretWordId": 6
    },
    {
      "id": 5019,
      "roundAnswer": "MÉDECIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "DE"},
        {"displayOrder": 2, "syllab": "CIN"}
      ],
      "roundTips": "Les médecins prêtent le serment d'Hippocrate, du nom d'un célèbre médecin de la Grèce antique.",
      "roundListIndices": ["Personne qui soigne les malades et prescrit des médicaments.", "On l'appelle aussi docteur."],
      "clueQuestionNumber": 1,
      "secretWordId": 7
    },
    {
      "id": 5020,
      "roundAnswer": "INFIRMIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "FIR"},
        {"displayOrder": 2, "syllab": "MIÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Florence Nightingale a soigné les soldats blessés pendant la guerre de Crimée, au XIXe siècle.",
      "roundListIndices": ["Elle fait les piqûres et les pansements.", "Florence Nightingale est l'une des plus célèbres de l'histoire."],
      "clueQuestionNumber": 2,
      "secretWordId": 7,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "INFIR"}, {"displayOrder": 1, "syllab": "MIÈRE"}]
    },
    {
      "id": 5021,
      "roundAnswer": "AMBULANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "BU"},
        {"displayOrder": 2, "syllab": "LAN"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Le mot vient du latin « ambulare », qui veut dire se déplacer.",
      "roundListIndices": ["Véhicule qui transporte les blessés, sirène hurlante.", "Son nom est souvent écrit à l'envers sur l'avant, pour être lu dans un rétroviseur."],
      "clueQuestionNumber": 3,
      "secretWordId": 7
    },
    {
      "id": 5022,
      "roundAnswer": "ARROSOIR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "SOIR"}
      ],
      "roundTips": "La partie percée de trous, au bout du bec, s'appelle la pomme.",
      "roundListIndices": ["Récipient à bec qui sert à donner à boire aux plantes.", "Son bec se termine souvent par une pomme percée de petits trous."],
      "clueQuestionNumber": 1,
      "secretWordId": 8,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "ARRO"}, {"displayOrder": 1, "syllab": "SOIR"}]
    },
    {
      "id": 5023,
      "roundAnswer": "TONDEUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TON"},
        {"displayOrder": 1, "syllab": "DEU"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Une des premières tondeuses à gazon a été inventée en Angleterre en 1830 par Edwin Budding.",
      "roundListIndices": ["Machine qui coupe l'herbe de la pelouse.", "Le coiffeur en utilise aussi une petite pour les cheveux courts."],
      "clueQuestionNumber": 2,
      "secretWordId": 8
    },
    {
      "id": 5024,
      "roundAnswer": "BROUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BROU"},
        {"displayOrder": 1, "syllab": "ET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "La brouette était déjà utilisée en Chine il y a environ 2 000 ans.",
      "roundListIndices": ["Petit chariot à une roue que l'on pousse par ses deux bras.", "On y transporte la terre, les feuilles mortes ou les outils."],
      "clueQuestionNumber": 3,
      "secretWordId": 8
    },
    {
      "id": 5025,
      "roundAnswer": "CHAPITEAU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHA"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "TEAU"}
      ],
      "roundTips": "La piste traditionnelle mesure 13 mètres de diamètre, une taille adaptée au galop des chevaux.",
      "roundListIndices": ["Grande tente ronde sous laquelle on donne un spectacle.", "En architecture, c'est aussi le haut sculpté d'une colonne."],
      "clueQuestionNumber": 1,
      "secretWordId": 9,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHAPI"}, {"displayOrder": 1, "syllab": "TEAU"}]
    },
    {
      "id": 5026,
      "roundAnswer": "JONGLEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "JON"}, {"displayOrder": 1, "syllab": "GLEUR"}],
      "roundTips": "Au Moyen Âge, le jongleur était aussi musicien et récitait des poèmes.",
      "roundListIndices": ["Artiste qui lance et rattrape des balles sans les faire tomber.", "Au Moyen Âge, il allait de château en château pour divertir les seigneurs."],
      "clueQuestionNumber": 2,
      "secretWordId": 9
    },
    {
      "id": 5027,
      "roundAnswer": "ACROBATE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "CRO"},
        {"displayOrder": 2, "syllab": "BA"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Son nom grec signifie « qui marche sur la pointe des pieds ».",
      "roundListIndices": ["Artiste qui fait des sauts et des figures périlleuses.", "On le voit souvent voltiger au trapèze."],
      "clueQuestionNumber": 3,
      "secretWordId": 9
    },
    {
      "id": 5028,
      "roundAnswer": "ROMAN",
      "roundRings": [{"displayOrder": 0, "syllab": "RO"}, {"displayOrder": 1, "syllab": "MAN"}],
      "roundTips": "Au Moyen Âge, le mot désignait les textes écrits en langue romane, et non en latin.",
      "roundListIndices": ["Long récit inventé, publié en livre.", "« Les Misérables », de Victor Hugo, en est un."],
      "clueQuestionNumber": 1,
      "secretWordId": 10
    },
    {
      "id": 5029,
      "roundAnswer": "EMPRUNT",
      "roundRings": [{"displayOrder": 0, "syllab": "EM"}, {"displayOrder": 1, "syllab": "PRUNT"}],
      "roundTips": "Un mot pris à une autre langue, comme « week-end », s'appelle aussi un emprunt.",
      "roundListIndices": ["Action de prendre un objet en promettant de le rendre.", "Pour un livre, il se fait avec une carte de lecteur."],
      "clueQuestionNumber": 2,
      "secretWordId": 10
    },
    {
      "id": 5030,
      "roundAnswer": "ÉTAGÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "GÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Le mot vient de « étage » : chaque planche forme un étage.",
      "roundListIndices": ["Planche fixée au mur sur laquelle on pose des objets.", "Les livres s'y alignent, serrés par le dos."],
      "clueQuestionNumber": 3,
      "secretWordId": 10,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "ÉTA"}, {"displayOrder": 1, "syllab": "GÈRE"}]
    },
    {
      "id": 5031,
      "roundAnswer": "VOLANT",
      "roundRings": [{"displayOrder": 0, "syllab": "VO"}, {"displayOrder": 1, "syllab": "LANT"}],
      "roundTips": "Au badminton, le volant peut dépasser 400 km/h lors d'un smash.",
      "roundListIndices": ["Roue que le conducteur tourne pour se diriger.", "C'est aussi le petit projectile à plumes du badminton."],
      "clueQuestionNumber": 1,
      "secretWordId": 11
    },
    {
      "id": 5032,
      "roundAnswer": "CLIGNOTANT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLI"},
        {"displayOrder": 1, "syllab": "GNO"},
        {"displayOrder": 2, "syllab": "TANT"}
      ],
      "roundTips": "On l'allume avant de changer de direction, pour prévenir les autres usagers.",
      "roundListIndices": ["Petite lumière orange qui indique que l'on va tourner.", "Il fait « tic-tac » quand il est allumé."],
      "clueQuestionNumber": 2,
      "secretWordId": 11,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CLIGNO"}, {"displayOrder": 1, "syllab": "TANT"}]
    },
    {
      "id": 5033,
      "roundAnswer": "PERMIS",
      "roundRings": [{"displayOrder": 0, "syllab": "PER"}, {"displayOrder": 1, "syllab": "MIS"}],
      "roundTips": "En France, on peut passer le permis B dès 17 ans depuis 2024.",
      "roundListIndices": ["Document qui autorise à conduire.", "On le passe après avoir pris des leçons à l'auto-école."],
      "clueQuestionNumber": 3,
      "secretWordId": 11
    },
    {
      "id": 5034,
      "roundAnswer": "SAPIN",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "PIN"}],
      "roundTips": "Il pousse lentement : un sapin vendu pour Noël a souvent entre sept et dix ans.",
      "roundListIndices": ["Conifère que l'on décore de boules et de lumières.", "Ses aiguilles restent vertes toute l'année."],
      "clueQuestionNumber": 1,
      "secretWordId": 12
    },
    {
      "id": 5035,
      "roundAnswer": "GUIRLANDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUIR"},
        {"displayOrder": 1, "syllab": "LAN"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Le mot vient de l'italien « ghirlanda », une couronne de fleurs.",
      "roundListIndices": ["Long ruban décoratif, brillant ou lumineux, que l'on suspend.", "Autrefois, on en faisait avec des fleurs et des feuillages."],
      "clueQuestionNumber": 2,
      "secretWordId": 12,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "GUIR"}, {"displayOrder": 1, "syllab": "LANDE"}]
    },
    {
      "id": 5036,
      "roundAnswer": "TRAÎNEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "TRAÎ"}, {"displayOrder": 1, "syllab": "NEAU"}],
      "roundTips": "En Laponie, des traîneaux sont vraiment tirés par des rennes ou par des chiens.",
      "roundListIndices": ["Véhicule sans roues qui glisse sur la neige.", "Celui du vieil homme à barbe blanche, le soir du 24 décembre, est tiré par des rennes."],
      "clueQuestionNumber": 3,
      "secretWordId": 12
    },
    {
      "id": 5037,
      "roundAnswer": "TRACTEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "TRAC"}, {"displayOrder": 1, "syllab": "TEUR"}],
      "roundTips": "Les premiers tracteurs fonctionnaient à la vapeur, au XIXe siècle.",
      "roundListIndices": ["Engin agricole à grosses roues qui tire les remorques et les charrues.", "Son nom vient du latin « trahere », qui veut dire tirer."],
      "clueQuestionNumber": 1,
      "secretWordId": 13
    },
    {
      "id": 5038,
      "roundAnswer": "POULAILLER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POU"},
        {"displayOrder": 1, "syllab": "LAIL"},
        {"displayOrder": 2, "syllab": "LER"}
      ],
      "roundTips": "Il faut bien le clore la nuit, car le renard rôde.",
      "roundListIndices": ["Abri où dorment les poules.", "Au théâtre, c'est aussi le nom familier des places tout en haut."],
      "clueQuestionNumber": 2,
      "secretWordId": 13,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "POU"}, {"displayOrder": 1, "syllab": "LAILLER"}]
    },
    {
      "id": 5039,
      "roundAnswer": "ÉTABLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "BLE"}
      ],
      "roundTips": "On dit étable pour les vaches, écurie pour les chevaux et bergerie pour les moutons.",
      "roundListIndices": ["Bâtiment où l'on loge les vaches.", "On y trait les vaches matin et soir."],
      "clueQuestionNumber": 3,
      "secretWordId": 13
    },
    {
      "id": 5040,
      "roundAnswer": "TRÉSOR",
      "roundRings": [{"displayOrder": 0, "syllab": "TRÉ"}, {"displayOrder": 1, "syllab": "SOR"}],
      "roundTips": "« L'Île au trésor », de Robert Louis Stevenson, a rendu célèbres les cartes marquées d'une croix.",
      "roundListIndices": ["Coffre rempli d'or et de bijoux cachés.", "Une carte marquée d'une croix permet de le retrouver."],
      "clueQuestionNumber": 1,
      "secretWordId": 14
    },
    {
      "id": 5041,
      "roundAnswer": "PERROQUET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PER"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "QUET"}
      ],
      "roundTips": "Certains perroquets, comme le gris du Gabon, peuvent apprendre plus d'une centaine de mots.",
      "roundListIndices": ["Oiseau coloré capable d'imiter la voix humaine.", "On l'imagine perché sur l'épaule d'un capitaine à jambe de bois."],
      "clueQuestionNumber": 2,
      "secretWordId": 14,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PERRO"}, {"displayOrder": 1, "syllab": "QUET"}]
    },
    {
      "id": 5042,
      "roundAnswer": "ABORDAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "BOR"},
        {"displayOrder": 2, "syllab": "DA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Le mot vient de « bord », le côté d'un navire.",
      "roundListIndices": ["Attaque d'un navire en s'accrochant à lui pour sauter à bord.", "Les assaillants lancent des grappins pour s'agripper à la coque ennemie."],
      "clueQuestionNumber": 3,
      "secretWordId": 14
    },
    {
      "id": 5043,
      "roundAnswer": "GARDIEN",
      "roundRings": [{"displayOrder": 0, "syllab": "GAR"}, {"displayOrder": 1, "syllab": "DIEN"}],
      "roundTips": "Il ne peut prendre le ballon à la main que dans sa surface de réparation.",
      "roundListIndices": ["Joueur qui défend les buts et peut toucher le ballon avec les mains.", "On l'appelle aussi le goal."],
      "clueQuestionNumber": 1,
      "secretWordId": 15
    },
    {
      "id": 5044,
      "roundAnswer": "ARBITRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "BI"},
        {"displayOrder": 2, "syllab": "TRE"}
      ],
      "roundTips": "Au rugby, il peut demander l'aide de la vidéo : on parle alors d'arbitrage vidéo, ou TMO.",
      "roundListIndices": ["Personne qui fait respecter les règles d'un match.", "Il siffle les fautes et peut sortir un carton jaune."],
      "clueQuestionNumber": 2,
      "secretWordId": 15,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AR"}, {"displayOrder": 1, "syllab": "BITRE"}]
    },
    {
      "id": 5045,
      "roundAnswer": "CRAMPONS",
      "roundRings": [{"displayOrder": 0, "syllab": "CRAM"}, {"displayOrder": 1, "syllab": "PONS"}],
      "roundTips": "Selon le terrain, les joueurs choisissent des crampons vissés ou moulés.",
      "roundListIndices": ["Pointes sous la semelle qui empêchent de glisser sur la pelouse.", "Les alpinistes en fixent aussi sous leurs chaussures pour marcher sur la glace."],
      "clueQuestionNumber": 3,
      "secretWordId": 15
    },
    {
      "id": 5046,
      "roundAnswer": "CHANSON",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAN"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "« Au clair de la lune » est la plus ancienne voix enregistrée connue : elle a été captée en 1860.",
      "roundListIndices": ["Petit morceau que l'on fredonne, avec des couplets et un refrain.", "« Frère Jacques » en est une, connue dans le monde entier."],
      "clueQuestionNumber": 1,
      "secretWordId": 16
    },
    {
      "id": 5047,
      "roundAnswer": "CONCERT",
      "roundRings": [{"displayOrder": 0, "syllab": "CON"}, {"displayOrder": 1, "syllab": "CERT"}],
      "roundTips": "Le rappel est le morceau supplémentaire que les artistes jouent quand le public les rappelle sur scène.",
      "roundListIndices": ["Spectacle où des musiciens jouent devant un public.", "À la fin, le public applaudit et réclame souvent un rappel."],
      "clueQuestionNumber": 2,
      "secretWordId": 16
    },
    {
      "id": 5048,
      "roundAnswer": "MÉLODIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "DIE"}
      ],
      "roundTips": "Le mot vient du grec « melôidia », qui signifie « chant ».",
      "roundListIndices": ["Suite de notes agréables que l'on peut fredonner.", "On la distingue du rythme et de l'harmonie."],
      "clueQuestionNumber": 3,
      "secretWordId": 16,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "MÉ"}, {"displayOrder": 1, "syllab": "LODIE"}]
    },
    {
      "id": 5049,
      "roundAnswer": "PYRAMIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PY"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "La grande pyramide de Khéops est restée le plus haut monument bâti par l'homme pendant plus de 3 500 ans.",
      "roundListIndices": ["Monument à base carrée dont les faces triangulaires se rejoignent en pointe.", "Celles du Louvre et de Gizeh n'ont pas le même âge : l'une date de 1989."],
      "clueQuestionNumber": 1,
      "secretWordId": 17,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PYRA"}, {"displayOrder": 1, "syllab": "MIDE"}]
    },
    {
      "id": 5050,
      "roundAnswer": "PHARAON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "ON"}
      ],
      "roundTips": "Il portait le pschent, la double couronne de Haute et de Basse-Égypte, symbole du pays unifié.",
      "roundListIndices": ["Titre du roi dans l'Antiquité, sur les bords du Nil.", "Ramsès II et Toutânkhamon l'ont porté."],
      "clueQuestionNumber": 2,
      "secretWordId": 17
    },
    {
      "id": 5051,
      "roundAnswer": "MOMIE",
      "roundRings": [{"displayOrder": 0, "syllab": "MO"}, {"displayOrder": 1, "syllab": "MIE"}],
      "roundTips": "Pour la préparer, on retirait les organes et on desséchait le corps avec du natron, un sel naturel.",
      "roundListIndices": ["Corps embaumé et enveloppé de bandelettes.", "On la plaçait dans un sarcophage."],
      "clueQuestionNumber": 3,
      "secretWordId": 17
    },
    {
      "id": 5052,
      "roundAnswer": "CLÉOPÂTRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "PÂ"},
        {"displayOrder": 3, "syllab": "TRE"}
      ],
      "roundTips": "Cléopâtre a vécu plus près de notre époque que de la construction de la grande pyramide.",
      "roundListIndices": ["Célèbre reine qui séduisit Jules César puis Marc Antoine.", "Elle aurait mis fin à ses jours par la morsure d'un aspic, un serpent venimeux."],
      "clueQuestionNumber": 4,
      "secretWordId": 17,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CLÉO"}, {"displayOrder": 1, "syllab": "PÂTRE"}]
    },
    {
      "id": 5053,
      "roundAnswer": "ÉRUPTION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "RUP"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Le bruit de celle du Krakatoa, en 1883, a été entendu à des milliers de kilomètres.",
      "roundListIndices": ["Sortie violente de lave, de gaz et de cendres.", "En médecine, le mot désigne aussi l'apparition de boutons sur la peau."],
      "clueQuestionNumber": 1,
      "secretWordId": 18,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "RUPTION"}]
    },
    {
      "id": 5054,
      "roundAnswer": "CRATÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CRA"},
        {"displayOrder": 1, "syllab": "TÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le mot vient du grec « kratêr », un grand vase où l'on mélangeait le vin et l'eau.",
      "roundListIndices": ["Cuvette au sommet d'un cône, d'où sortent les laves.", "La Lune en est couverte : des météorites les ont creusés en s'y écrasant."],
      "clueQuestionNumber": 2,
      "secretWordId": 18
    },
    {
      "id": 5055,
      "roundAnswer": "MAGMA",
      "roundRings": [{"displayOrder": 0, "syllab": "MAG"}, {"displayOrder": 1, "syllab": "MA"}],
      "roundTips": "Sa température peut dépasser 1 000 °C.",
      "roundListIndices": ["Roche fondue qui se trouve sous la surface de la Terre.", "Une fois sorti à l'air libre, on l'appelle lave."],
      "clueQuestionNumber": 3,
      "secretWordId": 18
    },
    {
      "id": 5056,
      "roundAnswer": "VÉSUVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VÉ"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Sa dernière éruption date de 1944.",
      "roundListIndices": ["Montagne qui domine la baie de Naples.", "Son réveil, en l'an 79, a enseveli Pompéi et Herculanum."],
      "clueQuestionNumber": 4,
      "secretWordId": 18
    },
    {
      "id": 5057,
      "roundAnswer": "FUSÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "FU"}, {"displayOrder": 1, "syllab": "SÉE"}],
      "roundTips": "Une fusée emporte son propre oxygène, car il n'y en a pas dans l'espace pour brûler le carburant.",
      "roundListIndices": ["Engin propulsé qui s'élance vers l'espace.", "Ariane, construite en Europe, en est une."],
      "clueQuestionNumber": 1,
      "secretWordId": 19
    },
    {
      "id": 5058,
      "roundAnswer": "APESANTEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PE"},
        {"displayOrder": 2, "syllab": "SAN"},
        {"displayOrder": 3, "syllab": "TEUR"}
      ],
      "roundTips": "Dans une station spatiale, on flotte parce qu'on tombe sans cesse autour de la Terre, avec la station.",
      "roundListIndices": ["État dans lequel on flotte, comme si l'on ne pesait plus rien.", "Dans la station spatiale, les gouttes d'eau flottent en petites boules."],
      "clueQuestionNumber": 2,
      "secretWordId": 19,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "APE"}, {"displayOrder": 1, "syllab": "SANTEUR"}]
    },
    {
      "id": 5059,
      "roundAnswer": "SCAPHANDRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SCA"},
        {"displayOrder": 1, "syllab": "PHAN"},
        {"displayOrder": 2, "syllab": "DRE"}
      ],
      "roundTips": "Le mot a été formé à partir de deux mots grecs : « barque » et « homme ».",
      "roundListIndices": ["Combinaison étanche qui protège du vide ou des profondeurs.", "Les plongeurs d'autrefois en portaient un avec un casque de cuivre."],
      "clueQuestionNumber": 3,
      "secretWordId": 19,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "SCA"}, {"displayOrder": 1, "syllab": "PHANDRE"}]
    },
    {
      "id": 5060,
      "roundAnswer": "ORBITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "BI"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "La Station spatiale internationale fait le tour de la Terre en environ une heure et demie.",
      "roundListIndices": ["Trajectoire courbe d'un satellite autour d'une planète.", "C'est aussi le creux osseux où se loge l'œil."],
      "clueQuestionNumber": 4,
      "secretWordId": 19
    },
    {
      "id": 5061,
      "roundAnswer": "DONJON",
      "roundRings": [{"displayOrder": 0, "syllab": "DON"}, {"displayOrder": 1, "syllab": "JON"}],
      "roundTips": "Le donjon servait surtout de résidence au seigneur ; c'est en anglais que le mot a pris le sens de cachot.",
      "roundListIndices": ["Tour principale et la plus haute d'une forteresse.", "C'était le dernier refuge du seigneur en cas d'attaque."],
      "clueQuestionNumber": 1,
      "secretWordId": 20
    },
    {
      "id": 5062,
      "roundAnswer": "REMPART",
      "roundRings": [{"displayOrder": 0, "syllab": "REM"}, {"displayOrder": 1, "syllab": "PART"}],
      "roundTips": "La cité de Carcassonne est entourée de deux enceintes, longues de trois kilomètres au total.",
      "roundListIndices": ["Épaisse muraille qui entoure et protège une ville.", "Ceux de Carcassonne sont parmi les plus célèbres d'Europe."],
      "clueQuestionNumber": 2,
      "secretWordId": 20
    },
    {
      "id": 5063,
      "roundAnswer": "DOUVES",
      "roundRings": [{"displayOrder": 0, "syllab": "DOU"}, {"displayOrder": 1, "syllab": "VES"}],
      "roundTips": "Elles empêchaient les assaillants d'approcher les murs et de creuser des galeries dessous.",
      "roundListIndices": ["Fossés remplis d'eau creusés autour d'une forteresse.", "On les franchissait par un pont-levis."],
      "clueQuestionNumber": 3,
      "secretWordId": 20
    },
    {
      "id": 5064,
      "roundAnswer": "CHEVALIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "LIER"}
      ],
      "roundTips": "Un jeune noble devenait chevalier lors d'une cérémonie appelée l'adoubement.",
      "roundListIndices": ["Guerrier noble du Moyen Âge, qui combattait à dos de destrier.", "Il portait une armure et participait aux tournois."],
      "clueQuestionNumber": 4,
      "secretWordId": 20,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHEVA"}, {"displayOrder": 1, "syllab": "LIER"}]
    },
    {
      "id": 5065,
      "roundAnswer": "RUCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "RU"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "En été, une colonie peut compter plus de 50 000 individus.",
      "roundListIndices": ["Abri où vit une colonie d'insectes producteurs de miel.", "On y trouve des cadres garnis d'alvéoles de cire."],
      "clueQuestionNumber": 1,
      "secretWordId": 21
    },
    {
      "id": 5066,
      "roundAnswer": "POLLEN",
      "roundRings": [{"displayOrder": 0, "syllab": "POL"}, {"displayOrder": 1, "syllab": "LEN"}],
      "roundTips": "En le transportant de fleur en fleur, les insectes permettent aux plantes de donner des fruits.",
      "roundListIndices": ["Fine poussière produite par les fleurs.", "Il provoque le rhume des foins chez certaines personnes."],
      "clueQuestionNumber": 2,
      "secretWordId": 21
    },
    {
      "id": 5067,
      "roundAnswer": "ESSAIM",
      "roundRings": [{"displayOrder": 0, "syllab": "ES"}, {"displayOrder": 1, "syllab": "SAIM"}],
      "roundTips": "Au printemps, un essaim se pose souvent en grappe sur une branche avant de trouver un nouvel abri.",
      "roundListIndices": ["Groupe d'insectes qui quitte la colonie avec une reine pour s'installer ailleurs.", "Le mot s'emploie aussi pour une foule nombreuse qui se déplace."],
      "clueQuestionNumber": 3,
      "secretWordId": 21
    },
    {
      "id": 5068,
      "roundAnswer": "APICULTEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "CUL"},
        {"displayOrder": 3, "syllab": "TEUR"}
      ],
      "roundTips": "Le mot vient du latin « apis », le nom de l'insecte qu'il élève.",
      "roundListIndices": ["Personne qui élève des insectes pour récolter leur miel.", "Il porte une combinaison et un voile, et utilise un enfumoir."],
      "clueQuestionNumber": 4,
      "secretWordId": 21,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "API"}, {"displayOrder": 1, "syllab": "CULTEUR"}]
    },
    {
      "id": 5069,
      "roundAnswer": "RAQUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RA"},
        {"displayOrder": 1, "syllab": "QUET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Les premières étaient en bois ; on les fabrique aujourd'hui surtout en graphite.",
      "roundListIndices": ["Instrument à cordage tendu avec lequel on frappe une balle.", "On en fixe aussi sous ses chaussures pour marcher dans la neige."],
      "clueQuestionNumber": 1,
      "secretWordId": 22,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "QUETTE"}]
    },
    {
      "id": 5070,
      "roundAnswer": "FILET",
      "roundRings": [{"displayOrder": 0, "syllab": "FI"}, {"displayOrder": 1, "syllab": "LET"}],
      "roundTips": "Un service qui touche le filet avant de tomber dans le bon carré est à rejouer : on dit « let ».",
      "roundListIndices": ["Maillage tendu au milieu du court, que la balle doit franchir.", "Les pêcheurs en jettent à la mer pour attraper des poissons."],
      "clueQuestionNumber": 2,
      "secretWordId": 22
    },
    {
      "id": 5071,
      "roundAnswer": "SERVICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SER"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Des joueurs ont servi à plus de 250 km/h.",
      "roundListIndices": ["Coup qui met la balle en jeu au début de chaque point.", "Quand l'adversaire ne touche même pas la balle, on parle d'un ace."],
      "clueQuestionNumber": 3,
      "secretWordId": 22
    },
    {
      "id": 5072,
      "roundAnswer": "WIMBLEDON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WIM"},
        {"displayOrder": 1, "syllab": "BLE"},
        {"displayOrder": 2, "syllab": "DON"}
      ],
      "roundTips": "Le premier tournoi s'y est joué en 1877.",
      "roundListIndices": ["Le plus ancien des grands tournois, joué sur gazon près de Londres.", "Les joueurs doivent y porter une tenue presque entièrement blanche."],
      "clueQuestionNumber": 4,
      "secretWordId": 22,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "WIM"}, {"displayOrder": 1, "syllab": "BLEDON"}]
    },
    {
      "id": 5073,
      "roundAnswer": "PINCEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "PIN"}, {"displayOrder": 1, "syllab": "CEAU"}],
      "roundTips": "Le pinceau en martre est réputé pour garder très bien sa pointe.",
      "roundListIndices": ["Outil fait de poils fixés à un manche, pour étaler la couleur.", "Celui des artistes est parfois en poils de martre."],
      "clueQuestionNumber": 1,
      "secretWordId": 23
    },
    {
      "id": 5074,
      "roundAnswer": "PALETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "LET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Elle est souvent percée d'un trou pour y passer le pouce.",
      "roundListIndices": ["Plaque sur laquelle l'artiste mélange ses couleurs.", "C'est aussi un plateau de bois sur lequel on empile des marchandises."],
      "clueQuestionNumber": 2,
      "secretWordId": 23,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PA"}, {"displayOrder": 1, "syllab": "LETTE"}]
    },
    {
      "id": 5075,
      "roundAnswer": "CHEVALET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "VA"},
        {"displayOrder": 2, "syllab": "LET"}
      ],
      "roundTips": "Son nom vient de « cheval », car il porte son chargement comme une monture.",
      "roundListIndices": ["Support en bois à trois pieds qui tient la toile.", "Sur un violon, c'est la petite pièce qui soutient les cordes."],
      "clueQuestionNumber": 3,
      "secretWordId": 23
    },
    {
      "id": 5076,
      "roundAnswer": "TABLEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "BLEAU"}],
      "roundTips": "« La Joconde », exposée au Louvre, est peut-être le tableau le plus célèbre du monde.",
      "roundListIndices": ["Œuvre peinte, souvent encadrée et accrochée au mur.", "À l'école, le maître écrit dessus à la craie."],
      "clueQuestionNumber": 4,
      "secretWordId": 23
    },
    {
      "id": 5077,
      "roundAnswer": "CHAMEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "MEAU"}],
      "roundTips": "Il peut boire plus de cent litres d'eau en une dizaine de minutes après une longue marche.",
      "roundListIndices": ["Grand animal à deux bosses, capable de rester longtemps sans boire.", "Son cousin le dromadaire n'a qu'une seule bosse."],
      "clueQuestionNumber": 1,
      "secretWordId": 24
    },
    {
      "id": 5078,
      "roundAnswer": "OASIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "A"},
        {"displayOrder": 2, "syllab": "SIS"}
      ],
      "roundTips": "Au sens figuré, une oasis est un lieu calme et agréable au milieu d'un monde hostile.",
      "roundListIndices": ["Lieu où l'eau permet à la végétation de pousser au milieu des sables.", "Des palmiers-dattiers y poussent souvent."],
      "clueQuestionNumber": 2,
      "secretWordId": 24,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "O"}, {"displayOrder": 1, "syllab": "ASIS"}]
    },
    {
      "id": 5079,
      "roundAnswer": "MIRAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Il est dû à la lumière déviée par l'air très chaud près du sol, qui montre un reflet du ciel.",
      "roundListIndices": ["Illusion d'optique qui fait croire à une étendue d'eau au loin.", "C'est aussi le nom d'un avion de chasse français."],
      "clueQuestionNumber": 3,
      "secretWordId": 24
    },
    {
      "id": 5080,
      "roundAnswer": "SAHARA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "HA"},
        {"displayOrder": 2, "syllab": "RA"}
      ],
      "roundTips": "Il est presque aussi grand que les États-Unis.",
      "roundListIndices": ["Immense étendue aride du nord de l'Afrique.", "Il s'étend sur une dizaine de pays, du Maroc à l'Égypte."],
      "clueQuestionNumber": 4,
      "secretWordId": 24
    },
    {
      "id": 5081,
      "roundAnswer": "RIDEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "RI"}, {"displayOrder": 1, "syllab": "DEAU"}],
      "roundTips": "Dans les salles traditionnelles, le rideau de scène est souvent rouge.",
      "roundListIndices": ["Grande toile qui se lève ou s'ouvre au début d'un spectacle.", "À la maison, il habille les fenêtres."],
      "clueQuestionNumber": 1,
      "secretWordId": 25
    },
    {
      "id": 5082,
      "roundAnswer": "COMÉDIEN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "MÉ"},
        {"displayOrder": 2, "syllab": "DIEN"}
      ],
      "roundTips": "La Comédie-Française, fondée en 1680, est la plus ancienne troupe encore en activité au monde.",
      "roundListIndices": ["Artiste qui joue un rôle sur scène.", "Il doit apprendre son texte par cœur."],
      "clueQuestionNumber": 2,
      "secretWordId": 25,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CO"}, {"displayOrder": 1, "syllab": "MÉDIEN"}]
    },
    {
      "id": 5083,
      "roundAnswer": "COULISSES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COU"},
        {"displayOrder": 1, "syllab": "LIS"},
        {"displayOrder": 2, "syllab": "SES"}
      ],
      "roundTips": "Le mot vient de « couler », au sens de glisser : les décors y coulissaient.",
      "roundListIndices": ["Partie cachée, sur les côtés de la scène, où les artistes attendent.", "Au figuré, on y découvre ce que le public ne voit pas."],
      "clueQuestionNumber": 3,
      "secretWordId": 25
    },
    {
      "id": 5084,
      "roundAnswer": "MOLIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "LIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Selon la légende, il mourut en scène ; en réalité, il fut pris d'un malaise pendant « Le Malade imaginaire » et mourut chez lui quelques heures plus tard.",
      "roundListIndices": ["Auteur du « Malade imaginaire » et de « L'Avare ».", "Il dirigeait sa propre troupe, l'Illustre Théâtre, puis celle du roi."],
      "clueQuestionNumber": 4,
      "secretWordId": 25,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "MO"}, {"displayOrder": 1, "syllab": "LIÈRE"}]
    },
    {
      "id": 5085,
      "roundAnswer": "LOCOMOTIVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LO"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "MO"},
        {"displayOrder": 3, "syllab": "TI"},
        {"displayOrder": 4, "syllab": "VE"}
      ],
      "roundTips": "Au figuré, on appelle locomotive la personne ou l'entreprise qui tire les autres vers l'avant.",
      "roundListIndices": ["Machine qui tire les voitures d'un convoi sur les rails.", "Les anciennes fonctionnaient à la vapeur et crachaient de la fumée."],
      "clueQuestionNumber": 1,
      "secretWordId": 26,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "LOCO"}, {"displayOrder": 1, "syllab": "MOTIVE"}]
    },
    {
      "id": 5086,
      "roundAnswer": "WAGON",
      "roundRings": [{"displayOrder": 0, "syllab": "WA"}, {"displayOrder": 1, "syllab": "GON"}],
      "roundTips": "Pour les voyageurs, les cheminots parlent plutôt de « voiture ».",
      "roundListIndices": ["Véhicule sur rails, tiré par une machine, pour les voyageurs ou les marchandises.", "Le mot nous vient de l'anglais."],
      "clueQuestionNumber": 2,
      "secretWordId": 26
    },
    {
      "id": 5087,
      "roundAnswer": "CONTRÔLEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "TRÔ"},
        {"displayOrder": 2, "syllab": "LEUR"}
      ],
      "roundTips": "Voyager sans billet valable expose à une amende.",
      "roundListIndices": ["Agent qui vérifie les billets des voyageurs.", "Il passe dans les allées en demandant : « Billets, s'il vous plaît ! »"],
      "clueQuestionNumber": 3,
      "secretWordId": 26,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CON"}, {"displayOrder": 1, "syllab": "TRÔLEUR"}]
    },
    {
      "id": 5088,
      "roundAnswer": "AIGUILLAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AI"},
        {"displayOrder": 1, "syllab": "GUIL"},
        {"displayOrder": 2, "syllab": "LA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Son nom vient des « aiguilles », les rails mobiles qui guident les roues.",
      "roundListIndices": ["Dispositif qui fait passer un convoi d'une voie à une autre.", "Au figuré, on parle d'une « erreur d'… » quand quelqu'un a été mal orienté."],
      "clueQuestionNumber": 4,
      "secretWordId": 26
    },
    {
      "id": 5089,
      "roundAnswer": "FOSSILE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FOS"},
        {"displayOrder": 1, "syllab": "SI"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le mot vient du latin « fossilis », qui veut dire « tiré de la terre ».",
      "roundListIndices": ["Reste ou empreinte d'un être vivant conservé dans la roche.", "Le pétrole et le charbon sont des énergies de ce type."],
      "clueQuestionNumber": 1,
      "secretWordId": 27
    },
    {
      "id": 5090,
      "roundAnswer": "JURASSIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JU"},
        {"displayOrder": 1, "syllab": "RAS"},
        {"displayOrder": 2, "syllab": "SI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Le film de Steven Spielberg sorti en 1993 a rendu ce mot célèbre dans le monde entier.",
      "roundListIndices": ["Période de l'ère secondaire, il y a environ 200 à 145 millions d'années.", "Elle doit son nom à un massif montagneux entre la France et la Suisse."],
      "clueQuestionNumber": 2,
      "secretWordId": 27,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "JURAS"}, {"displayOrder": 1, "syllab": "SIQUE"}]
    },
    {
      "id": 5091,
      "roundAnswer": "MÉTÉORITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "O"},
        {"displayOrder": 3, "syllab": "RI"},
        {"displayOrder": 4, "syllab": "TE"}
      ],
      "roundTips": "Le cratère de Chicxulub, au Mexique, mesure environ 180 kilomètres de diamètre.",
      "roundListIndices": ["Morceau de roche venu de l'espace et tombé sur Terre.", "La chute d'une géante au Mexique, il y a 66 millions d'années, a bouleversé la vie sur Terre."],
      "clueQuestionNumber": 3,
      "secretWordId": 27,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "MÉTÉO"}, {"displayOrder": 1, "syllab": "RITE"}]
    },
    {
      "id": 5092,
      "roundAnswer": "EXTINCTION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EX"},
        {"displayOrder": 1, "syllab": "TINC"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Le dodo, un oiseau de l'île Maurice, a disparu à la fin du XVIIe siècle.",
      "roundListIndices": ["Disparition complète d'une espèce vivante.", "C'est aussi l'action d'éteindre un feu ou une lumière."],
      "clueQuestionNumber": 4,
      "secretWordId": 27
    },
    {
      "id": 5093,
      "roundAnswer": "CAMEMBERT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "MEM"},
        {"displayOrder": 2, "syllab": "BERT"}
      ],
      "roundTips": "À la fin du XIXe siècle, on a commencé à le vendre dans des boîtes en bois pour qu'il voyage mieux.",
      "roundListIndices": ["Pâte molle normande à croûte fleurie, vendue dans une boîte ronde.", "Sa croûte blanche et duveteuse vient d'une moisissure, le pénicillium."],
      "clueQuestionNumber": 1,
      "secretWordId": 28,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "MEMBERT"}]
    },
    {
      "id": 5094,
      "roundAnswer": "ROQUEFORT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "FORT"}
      ],
      "roundTips": "Selon la légende, un berger aurait oublié son pain et son fromage dans une grotte, et les aurait retrouvés couverts de moisissure.",
      "roundListIndices": ["Pâte persillée au lait de brebis, affinée dans des caves de l'Aveyron.", "Ses veines bleues viennent d'une moisissure que l'on cultivait autrefois sur du pain de seigle."],
      "clueQuestionNumber": 2,
      "secretWordId": 28
    },
    {
      "id": 5095,
      "roundAnswer": "CROÛTE",
      "roundRings": [{"displayOrder": 0, "syllab": "CROÛ"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "« Casser la croûte » veut dire prendre un repas simple.",
      "roundListIndices": ["Partie extérieure, plus dure, du pain ou d'une tarte.", "Au figuré, on appelle ainsi un tableau mal peint."],
      "clueQuestionNumber": 3,
      "secretWordId": 28
    },
    {
      "id": 5096,
      "roundAnswer": "AFFINAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AF"},
        {"displayOrder": 1, "syllab": "FI"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Il se fait dans des caves où la température et l'humidité sont bien contrôlées.",
      "roundListIndices": ["Étape pendant laquelle une meule mûrit en cave pour développer son goût.", "Pour le comté, il dure au moins quatre mois."],
      "clueQuestionNumber": 4,
      "secretWordId": 28
    },
    {
      "id": 5097,
      "roundAnswer": "CAPITALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "PI"},
        {"displayOrder": 2, "syllab": "TA"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Canberra, et non Sydney, est la capitale de l'Australie.",
      "roundListIndices": ["Ville où siège le gouvernement d'un pays.", "C'est aussi le nom d'une lettre majuscule."],
      "clueQuestionNumber": 1,
      "secretWordId": 29,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CAPI"}, {"displayOrder": 1, "syllab": "TALE"}]
    },
    {
      "id": 5098,
      "roundAnswer": "LOUVRE",
      "roundRings": [{"displayOrder": 0, "syllab": "LOU"}, {"displayOrder": 1, "syllab": "VRE"}],
      "roundTips": "C'est le musée le plus visité du monde, avec près de neuf millions de visiteurs par an.",
      "roundListIndices": ["Ancien palais royal devenu l'un des plus grands musées du monde.", "La Joconde de Léonard de Vinci y est exposée."],
      "clueQuestionNumber": 2,
      "secretWordId": 29
    },
    {
      "id": 5099,
      "roundAnswer": "MONTMARTRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MONT"},
        {"displayOrder": 1, "syllab": "MAR"},
        {"displayOrder": 2, "syllab": "TRE"}
      ],
      "roundTips": "C'est le point naturel le plus haut de la ville, à environ 130 mètres d'altitude.",
      "roundListIndices": ["Butte couronnée par la basilique du Sacré-Cœur.", "Des artistes y installent leurs chevalets sur la place du Tertre."],
      "clueQuestionNumber": 3,
      "secretWordId": 29
    },
    {
      "id": 5100,
      "roundAnswer": "ÉLYSÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "LY"},
        {"displayOrder": 2, "syllab": "SÉE"}
      ],
      "roundTips": "Son nom vient des champs Élysées, le séjour des héros dans la mythologie grecque.",
      "roundListIndices": ["Palais où réside le président de la République française.", "Il se trouve rue du Faubourg-Saint-Honoré."],
      "clueQuestionNumber": 4,
      "secretWordId": 29
    },
    {
      "id": 5101,
      "roundAnswer": "CHÂTAIGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHÂ"},
        {"displayOrder": 1, "syllab": "TAI"},
        {"displayOrder": 2, "syllab": "GNE"}
      ],
      "roundTips": "On la confond souvent avec le marron d'Inde, qui, lui, n'est pas comestible.",
      "roundListIndices": ["Fruit brun enfermé dans une bogue piquante.", "On la fait griller, ou on en fait de la crème."],
      "clueQuestionNumber": 1,
      "secretWordId": 30,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHÂ"}, {"displayOrder": 1, "syllab": "TAIGNE"}]
    },
    {
      "id": 5102,
      "roundAnswer": "VENDANGES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VEN"},
        {"displayOrder": 1, "syllab": "DAN"},
        {"displayOrder": 2, "syllab": "GES"}
      ],
      "roundTips": "Dans certaines régions, on vendange encore à la main pour trier les grappes.",
      "roundListIndices": ["Récolte du raisin destiné au vin.", "Elles ont lieu surtout en septembre dans les vignobles."],
      "clueQuestionNumber": 2,
      "secretWordId": 30
    },
    {
      "id": 5103,
      "roundAnswer": "TOUSSAINT",
      "roundRings": [{"displayOrder": 0, "syllab": "TOUS"}, {"displayOrder": 1, "syllab": "SAINT"}],
      "roundTips": "Son nom vient de « tous les saints ».",
      "roundListIndices": ["Fête du premier novembre, suivie de vacances scolaires.", "On fleurit alors les tombes avec des chrysanthèmes."],
      "clueQuestionNumber": 3,
      "secretWordId": 30
    },
    {
      "id": 5104,
      "roundAnswer": "CITROUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "TROUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Dans le conte de Perrault, les souris deviennent des chevaux et un rat devient cocher.",
      "roundListIndices": ["Grosse courge orange.", "La marraine de Cendrillon la transforme en carrosse."],
      "clueQuestionNumber": 4,
      "secretWordId": 30
    },
    {
      "id": 5105,
      "roundAnswer": "VIOLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VI"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Un « violon d'Ingres » est une passion que l'on pratique à côté de son métier, comme Ingres jouait de cet instrument.",
      "roundListIndices": ["Instrument à quatre cordes que l'on joue avec un archet, calé sous le menton.", "Stradivarius en a fabriqué de très célèbres."],
      "clueQuestionNumber": 1,
      "secretWordId": 31,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "VIO"}, {"displayOrder": 1, "syllab": "LON"}]
    },
    {
      "id": 5106,
      "roundAnswer": "BAGUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "GUET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Au Japon, on dirige parfois l'orchestre sans baguette, à mains nues, comme le font aussi certains chefs européens.",
      "roundListIndices": ["Petit bâton avec lequel le chef dirige les musiciens.", "C'est aussi un pain long et croustillant."],
      "clueQuestionNumber": 2,
      "secretWordId": 31
    },
    {
      "id": 5107,
      "roundAnswer": "SYMPHONIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SYM"},
        {"displayOrder": 1, "syllab": "PHO"},
        {"displayOrder": 2, "syllab": "NIE"}
      ],
      "roundTips": "Beethoven était presque totalement sourd quand il a composé la Neuvième.",
      "roundListIndices": ["Grande œuvre musicale pour de nombreux instruments, souvent en quatre mouvements.", "Beethoven en a composé neuf."],
      "clueQuestionNumber": 3,
      "secretWordId": 31,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "SYM"}, {"displayOrder": 1, "syllab": "PHONIE"}]
    },
    {
      "id": 5108,
      "roundAnswer": "PARTITION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Les notes s'écrivent sur une portée de cinq lignes.",
      "roundListIndices": ["Document où la musique est écrite avec des notes.", "Le même mot désigne le partage d'un territoire."],
      "clueQuestionNumber": 4,
      "secretWordId": 31
    },
    {
      "id": 5109,
      "roundAnswer": "ENQUÊTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "QUÊ"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Georges Simenon, le créateur de Maigret, était belge.",
      "roundListIndices": ["Recherche menée pour découvrir la vérité sur un crime.", "Le commissaire Maigret en mène de nombreuses."],
      "clueQuestionNumber": 1,
      "secretWordId": 32,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "EN"}, {"displayOrder": 1, "syllab": "QUÊTE"}]
    },
    {
      "id": 5110,
      "roundAnswer": "LOUPE",
      "roundRings": [{"displayOrder": 0, "syllab": "LOU"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "Une loupe est une lentille convergente : elle rapproche les rayons de lumière.",
      "roundListIndices": ["Verre grossissant que l'on tient par un manche.", "On l'utilise pour examiner les empreintes de près."],
      "clueQuestionNumber": 2,
      "secretWordId": 32
    },
    {
      "id": 5111,
      "roundAnswer": "INDICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Une empreinte, un cheveu ou un ticket de bus peuvent servir à confondre un coupable.",
      "roundListIndices": ["Trace ou signe qui aide à trouver la solution d'une énigme.", "Dans ce jeu, chaque mot trouvé en est un."],
      "clueQuestionNumber": 3,
      "secretWordId": 32
    },
    {
      "id": 5112,
      "roundAnswer": "SHERLOCK",
      "roundRings": [{"displayOrder": 0, "syllab": "SHER"}, {"displayOrder": 1, "syllab": "LOCK"}],
      "roundTips": "Arthur Conan Doyle a imaginé ce personnage en 1887.",
      "roundListIndices": ["Prénom du célèbre enquêteur de Baker Street.", "Son fidèle ami s'appelle le docteur Watson."],
      "clueQuestionNumber": 4,
      "secretWordId": 32
    },
    {
      "id": 5113,
      "roundAnswer": "WATERLOO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WA"},
        {"displayOrder": 1, "syllab": "TER"},
        {"displayOrder": 2, "syllab": "LOO"}
      ],
      "roundTips": "La bataille a eu lieu le 18 juin 1815, au sud de Bruxelles.",
      "roundListIndices": ["Bataille de 1815, en Belgique, qui mit fin aux Cent-Jours.", "Le groupe suédois ABBA a gagné l'Eurovision 1974 avec une chanson de ce nom."],
      "clueQuestionNumber": 1,
      "secretWordId": 33,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "WATER"}, {"displayOrder": 1, "syllab": "LOO"}]
    },
    {
      "id": 5114,
      "roundAnswer": "AUSTERLITZ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AUS"},
        {"displayOrder": 1, "syllab": "TER"},
        {"displayOrder": 2, "syllab": "LITZ"}
      ],
      "roundTips": "La bataille eut lieu le 2 décembre 1805, un an jour pour jour après le sacre de l'empereur.",
      "roundListIndices": ["Grande victoire de 1805, appelée aussi la bataille des Trois Empereurs.", "Napoléon y vainquit les armées de l'Autriche et de la Russie."],
      "clueQuestionNumber": 2,
      "secretWordId": 33,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AUSTER"}, {"displayOrder": 1, "syllab": "LITZ"}]
    },
    {
      "id": 5115,
      "roundAnswer": "EMPEREUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EM"},
        {"displayOrder": 1, "syllab": "PE"},
        {"displayOrder": 2, "syllab": "REUR"}
      ],
      "roundTips": "Le manchot empereur peut mesurer plus d'un mètre de haut.",
      "roundListIndices": ["Souverain qui règne sur un empire.", "Le plus grand des manchots porte aussi ce titre."],
      "clueQuestionNumber": 3,
      "secretWordId": 33
    },
    {
      "id": 5116,
      "roundAnswer": "JOSÉPHINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JO"},
        {"displayOrder": 1, "syllab": "SÉ"},
        {"displayOrder": 2, "syllab": "PHI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Elle fut couronnée impératrice en 1804, à Notre-Dame de Paris.",
      "roundListIndices": ["Première épouse de Bonaparte, née en Martinique.", "Elle aimait les roses et vécut au château de Malmaison."],
      "clueQuestionNumber": 4,
      "secretWordId": 33
    },
    {
      "id": 5117,
      "roundAnswer": "BICORNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "COR"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Les élèves de l'École polytechnique portent encore un bicorne avec leur grand uniforme.",
      "roundListIndices": ["Chapeau à deux pointes porté autrefois par les officiers.", "Celui du vainqueur d'Austerlitz, porté « en bataille », est resté célèbre."],
      "clueQuestionNumber": 5,
      "secretWordId": 33
    },
    {
      "id": 5118,
      "roundAnswer": "AJACCIO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "JAC"},
        {"displayOrder": 2, "syllab": "CIO"}
      ],
      "roundTips": "La maison natale des Bonaparte y est aujourd'hui un musée national.",
      "roundListIndices": ["Ville natale du Petit Caporal, sur la côte ouest de la Corse.", "C'est la préfecture de la Corse-du-Sud."],
      "clueQuestionNumber": 6,
      "secretWordId": 33
    },
    {
      "id": 5119,
      "roundAnswer": "TRIANON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "A"},
        {"displayOrder": 2, "syllab": "NON"}
      ],
      "roundTips": "Le Grand a été construit pour Louis XIV en 1687.",
      "roundListIndices": ["Nom des deux petits palais, le Grand et le Petit, du parc royal.", "Marie-Antoinette aimait se retirer dans le Petit."],
      "clueQuestionNumber": 1,
      "secretWordId": 34,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "TRIA"}, {"displayOrder": 1, "syllab": "NON"}]
    },
    {
      "id": 5120,
      "roundAnswer": "ÉTIQUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "QUET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Sous Louis XIV, même le lever et le coucher du roi suivaient des règles précises, devant une foule de nobles.",
      "roundListIndices": ["Ensemble des règles très strictes qui réglaient la vie de la cour.", "C'est aussi le petit papier collé sur un produit pour en donner le prix."],
      "clueQuestionNumber": 2,
      "secretWordId": 34
    },
    {
      "id": 5121,
      "roundAnswer": "COURTISAN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COUR"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "SAN"}
      ],
      "roundTips": "La Bruyère s'est moqué des courtisans dans « Les Caractères ».",
      "roundListIndices": ["Personne qui vit auprès d'un roi et cherche ses faveurs.", "Il flattait le monarque pour obtenir une charge ou une pension."],
      "clueQuestionNumber": 3,
      "secretWordId": 34
    },
    {
      "id": 5122,
      "roundAnswer": "ORANGERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "RAN"},
        {"displayOrder": 2, "syllab": "GE"},
        {"displayOrder": 3, "syllab": "RIE"}
      ],
      "roundTips": "Les orangers craignent le gel : on les rentrait à l'automne et on les sortait aux beaux jours.",
      "roundListIndices": ["Bâtiment où l'on abrite les agrumes en pots pendant la saison froide.", "À Paris, celle des Tuileries est devenue un musée où l'on admire les « Nymphéas » de Monet."],
      "clueQuestionNumber": 4,
      "secretWordId": 34,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "ORAN"}, {"displayOrder": 1, "syllab": "GERIE"}]
    },
    {
      "id": 5123,
      "roundAnswer": "MIROIRS",
      "roundRings": [{"displayOrder": 0, "syllab": "MI"}, {"displayOrder": 1, "syllab": "ROIRS"}],
      "roundTips": "La galerie des Glaces mesure 73 mètres de long.",
      "roundListIndices": ["Surfaces qui renvoient notre image.", "La grande galerie du palais en compte 357."],
      "clueQuestionNumber": 5,
      "secretWordId": 34
    },
    {
      "id": 5124,
      "roundAnswer": "SOLEIL",
      "roundRings": [{"displayOrder": 0, "syllab": "SO"}, {"displayOrder": 1, "syllab": "LEIL"}],
      "roundTips": "Il a environ 4,6 milliards d'années et devrait briller encore à peu près autant.",
      "roundListIndices": ["Étoile autour de laquelle tourne la Terre.", "Louis XIV l'avait choisi comme emblème."],
      "clueQuestionNumber": 6,
      "secretWordId": 34
    },
    {
      "id": 5125,
      "roundAnswer": "CHLOROPHYLLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHLO"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "PHYL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "En automne, elle se dégrade et laisse apparaître les pigments jaunes et orangés des feuilles.",
      "roundListIndices": ["Pigment vert des plantes.", "Son nom vient du grec : « vert pâle » et « feuille »."],
      "clueQuestionNumber": 1,
      "secretWordId": 35,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHLORO"}, {"displayOrder": 1, "syllab": "PHYLLE"}]
    },
    {
      "id": 5126,
      "roundAnswer": "LUMIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LU"},
        {"displayOrder": 1, "syllab": "MIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Les frères Lumière ont organisé l'une des premières séances de cinéma payantes en 1895.",
      "roundListIndices": ["Ce qui éclaire et permet de voir.", "Dans le vide, elle parcourt près de 300 000 kilomètres par seconde."],
      "clueQuestionNumber": 2,
      "secretWordId": 35
    },
    {
      "id": 5127,
      "roundAnswer": "OXYGÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "XY"},
        {"displayOrder": 2, "syllab": "GÈ"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "L'air que nous respirons en contient environ 21 %.",
      "roundListIndices": ["Gaz indispensable à notre respiration.", "Son symbole chimique est la lettre O."],
      "clueQuestionNumber": 3,
      "secretWordId": 35,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "OXY"}, {"displayOrder": 1, "syllab": "GÈNE"}]
    },
    {
      "id": 5128,
      "roundAnswer": "GLUCOSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GLU"},
        {"displayOrder": 1, "syllab": "CO"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Son nom vient du grec « glukus », qui veut dire doux.",
      "roundListIndices": ["Sucre simple qui fournit de l'énergie aux cellules.", "Les diabétiques surveillent son taux dans le sang."],
      "clueQuestionNumber": 4,
      "secretWordId": 35
    },
    {
      "id": 5129,
      "roundAnswer": "STOMATE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STO"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Chez beaucoup de plantes, les stomates se trouvent surtout sur la face inférieure des feuilles.",
      "roundListIndices": ["Minuscule ouverture à la surface d'une feuille, par où passent les gaz.", "Son nom vient d'un mot grec qui signifie « la bouche »."],
      "clueQuestionNumber": 5,
      "secretWordId": 35
    },
    {
      "id": 5130,
      "roundAnswer": "VÉGÉTAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VÉ"},
        {"displayOrder": 1, "syllab": "GÉ"},
        {"displayOrder": 2, "syllab": "TAL"}
      ],
      "roundTips": "Les plantes fabriquent leur nourriture à partir d'eau, de dioxyde de carbone et de lumière.",
      "roundListIndices": ["Ce qui appartient au monde des plantes.", "On l'oppose souvent à l'animal et au minéral."],
      "clueQuestionNumber": 6,
      "secretWordId": 35
    },
    {
      "id": 5131,
      "roundAnswer": "LÉONARD",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "NARD"}
      ],
      "roundTips": "Il a passé ses dernières années en France, au Clos Lucé, près d'Amboise.",
      "roundListIndices": ["Prénom du génie de Vinci, peintre de « La Joconde ».", "Il dessinait déjà des machines volantes il y a plus de cinq cents ans."],
      "clueQuestionNumber": 1,
      "secretWordId": 36
    },
    {
      "id": 5132,
      "roundAnswer": "FLORENCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FLO"},
        {"displayOrder": 1, "syllab": "REN"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "L'infirmière Florence Nightingale doit son prénom à cette ville, où elle est née.",
      "roundListIndices": ["Capitale de la Toscane, traversée par l'Arno.", "Le dôme de sa cathédrale, œuvre de Brunelleschi, domine la ville."],
      "clueQuestionNumber": 2,
      "secretWordId": 36,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "FLO"}, {"displayOrder": 1, "syllab": "RENCE"}]
    },
    {
      "id": 5133,
      "roundAnswer": "HUMANISME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HU"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "NIS"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Les humanistes redécouvraient les textes des auteurs grecs et latins.",
      "roundListIndices": ["Mouvement d'idées qui place l'être humain et le savoir au centre.", "Érasme en fut l'un des grands penseurs."],
      "clueQuestionNumber": 3,
      "secretWordId": 36,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "HUMA"}, {"displayOrder": 1, "syllab": "NISME"}]
    },
    {
      "id": 5134,
      "roundAnswer": "IMPRIMERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IM"},
        {"displayOrder": 1, "syllab": "PRI"},
        {"displayOrder": 2, "syllab": "ME"},
        {"displayOrder": 3, "syllab": "RIE"}
      ],
      "roundTips": "En Chine, des caractères mobiles en terre cuite existaient déjà au XIe siècle, inventés par Bi Sheng.",
      "roundListIndices": ["Technique de reproduction des textes à l'aide de caractères mobiles.", "Gutenberg l'a mise au point en Europe vers 1450."],
      "clueQuestionNumber": 4,
      "secretWordId": 36
    },
    {
      "id": 5135,
      "roundAnswer": "MÉCÈNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "CÈ"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "On parle aujourd'hui de mécénat quand une entreprise finance un musée, un festival ou une restauration.",
      "roundListIndices": ["Personne riche qui protège et finance les artistes.", "Son nom est celui d'un riche Romain, conseiller de l'empereur Auguste."],
      "clueQuestionNumber": 5,
      "secretWordId": 36
    },
    {
      "id": 5136,
      "roundAnswer": "MÉDICIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "CIS"}
      ],
      "roundTips": "Laurent de Médicis, dit le Magnifique, protégea Botticelli et le jeune Michel-Ange.",
      "roundListIndices": ["Puissante famille de banquiers florentins.", "Deux reines de France, Catherine et Marie, en sont issues."],
      "clueQuestionNumber": 6,
      "secretWordId": 36
    },
    {
      "id": 5137,
      "roundAnswer": "ULYSSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "U"},
        {"displayOrder": 1, "syllab": "LYS"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "« Heureux qui, comme Ulysse, a fait un beau voyage » est un vers de Joachim du Bellay.",
      "roundListIndices": ["Héros grec rusé, qui imagina le cheval de Troie.", "Il mit dix ans à rentrer chez lui après la guerre."],
      "clueQuestionNumber": 1,
      "secretWordId": 37
    },
    {
      "id": 5138,
      "roundAnswer": "HOMÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HO"},
        {"displayOrder": 1, "syllab": "MÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "On ne sait pas avec certitude s'il a vraiment existé.",
      "roundListIndices": ["Poète grec à qui l'on attribue l'« Iliade ».", "La tradition le représente aveugle."],
      "clueQuestionNumber": 2,
      "secretWordId": 37
    },
    {
      "id": 5139,
      "roundAnswer": "ITHAQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "THA"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Elle fait partie des îles Ioniennes, avec Corfou et Céphalonie.",
      "roundListIndices": ["Petite île grecque de la mer Ionienne.", "Son roi mit vingt ans à y revenir."],
      "clueQuestionNumber": 3,
      "secretWordId": 37,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "I"}, {"displayOrder": 1, "syllab": "THAQUE"}]
    },
    {
      "id": 5140,
      "roundAnswer": "PÉNÉLOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "NÉ"},
        {"displayOrder": 2, "syllab": "LO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Un « travail de Pénélope » est un travail sans fin, toujours recommencé.",
      "roundListIndices": ["Épouse fidèle qui attendit le retour de son mari pendant vingt ans.", "Elle défaisait la nuit la toile qu'elle tissait le jour."],
      "clueQuestionNumber": 4,
      "secretWordId": 37,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PÉNÉ"}, {"displayOrder": 1, "syllab": "LOPE"}]
    },
    {
      "id": 5141,
      "roundAnswer": "CYCLOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CY"},
        {"displayOrder": 1, "syllab": "CLO"},
        {"displayOrder": 2, "syllab": "PE"}
      ],
      "roundTips": "Son nom signifie en grec « œil rond ».",
      "roundListIndices": ["Géant qui n'a qu'un œil au milieu du front.", "Polyphème, l'un d'eux, fut aveuglé par un héros rusé."],
      "clueQuestionNumber": 5,
      "secretWordId": 37
    },
    {
      "id": 5142,
      "roundAnswer": "SIRÈNES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SI"},
        {"displayOrder": 1, "syllab": "RÈ"},
        {"displayOrder": 2, "syllab": "NES"}
      ],
      "roundTips": "Dans l'Antiquité, on les imaginait mi-femmes, mi-oiseaux.",
      "roundListIndices": ["Créatures dont le chant attirait les marins vers les rochers.", "Les alarmes des pompiers portent aussi leur nom."],
      "clueQuestionNumber": 6,
      "secretWordId": 37
    },
    {
      "id": 5143,
      "roundAnswer": "AMPOULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "POU"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Thomas Edison a mis au point une ampoule durable en 1879.",
      "roundListIndices": ["Globe de verre qui éclaire quand on appuie sur l'interrupteur.", "C'est aussi une petite bulle sur la peau, après un frottement."],
      "clueQuestionNumber": 1,
      "secretWordId": 38,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AM"}, {"displayOrder": 1, "syllab": "POULE"}]
    },
    {
      "id": 5144,
      "roundAnswer": "COURANT",
      "roundRings": [{"displayOrder": 0, "syllab": "COU"}, {"displayOrder": 1, "syllab": "RANT"}],
      "roundTips": "Être « au courant », c'est être informé.",
      "roundListIndices": ["Flux d'eau d'une rivière, ou de charges dans un fil.", "On le mesure en ampères."],
      "clueQuestionNumber": 2,
      "secretWordId": 38
    },
    {
      "id": 5145,
      "roundAnswer": "TENSION",
      "roundRings": [{"displayOrder": 0, "syllab": "TEN"}, {"displayOrder": 1, "syllab": "SION"}],
      "roundTips": "Le volt doit son nom au physicien italien Alessandro Volta, inventeur de la pile.",
      "roundListIndices": ["Grandeur que l'on mesure en volts.", "En France, celle des prises de la maison est de 230 volts."],
      "clueQuestionNumber": 3,
      "secretWordId": 38
    },
    {
      "id": 5146,
      "roundAnswer": "FOUDRE",
      "roundRings": [{"displayOrder": 0, "syllab": "FOU"}, {"displayOrder": 1, "syllab": "DRE"}],
      "roundTips": "On parle de « coup de foudre » quand on tombe amoureux au premier regard.",
      "roundListIndices": ["Décharge géante qui jaillit entre les nuages et le sol pendant un orage.", "Benjamin Franklin inventa le paratonnerre pour s'en protéger."],
      "clueQuestionNumber": 4,
      "secretWordId": 38
    },
    {
      "id": 5147,
      "roundAnswer": "CIRCUIT",
      "roundRings": [{"displayOrder": 0, "syllab": "CIR"}, {"displayOrder": 1, "syllab": "CUIT"}],
      "roundTips": "Le circuit des 24 Heures du Mans mesure plus de 13 kilomètres.",
      "roundListIndices": ["Boucle fermée de fils et de composants reliés à une pile.", "C'est aussi la piste d'une course automobile."],
      "clueQuestionNumber": 5,
      "secretWordId": 38
    },
    {
      "id": 5148,
      "roundAnswer": "CENTRALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CEN"},
        {"displayOrder": 1, "syllab": "TRA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "En France, la plus grande partie du courant vient des centrales nucléaires.",
      "roundListIndices": ["Usine qui produit de l'énergie à grande échelle.", "Elle peut être nucléaire, hydraulique ou solaire."],
      "clueQuestionNumber": 6,
      "secretWordId": 38,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CEN"}, {"displayOrder": 1, "syllab": "TRALE"}]
    },
    {
      "id": 5149,
      "roundAnswer": "SALZBOURG",
      "roundRings": [{"displayOrder": 0, "syllab": "SALZ"}, {"displayOrder": 1, "syllab": "BOURG"}],
      "roundTips": "Chaque été, la ville accueille un grand festival de musique et d'art lyrique.",
      "roundListIndices": ["Ville autrichienne où naquit le compositeur de « La Flûte enchantée », en 1756.", "Son nom signifie « château du sel »."],
      "clueQuestionNumber": 1,
      "secretWordId": 39
    },
    {
      "id": 5150,
      "roundAnswer": "REQUIEM",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RE"},
        {"displayOrder": 1, "syllab": "QUI"},
        {"displayOrder": 2, "syllab": "EM"}
      ],
      "roundTips": "Au cinéma, le film « Amadeus » imagine que le rival de Mozart, Salieri, lui aurait commandé cette œuvre.",
      "roundListIndices": ["Messe pour les défunts, dernière œuvre, inachevée, de l'auteur de « La Flûte enchantée ».", "Son nom est le premier mot de la prière latine qui demande le repos des morts."],
      "clueQuestionNumber": 2,
      "secretWordId": 39
    },
    {
      "id": 5151,
      "roundAnswer": "AMADEUS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "DE"},
        {"displayOrder": 3, "syllab": "US"}
      ],
      "roundTips": "Le film a remporté huit Oscars, dont celui du meilleur film.",
      "roundListIndices": ["Deuxième prénom de Wolfgang, qui veut dire « aimé de Dieu ».", "C'est aussi le titre d'un film de Miloš Forman, sorti en 1984."],
      "clueQuestionNumber": 3,
      "secretWordId": 39,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AMA"}, {"displayOrder": 1, "syllab": "DEUS"}]
    },
    {
      "id": 5152,
      "roundAnswer": "PRODIGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Le mot vient du latin « prodigium », un signe extraordinaire.",
      "roundListIndices": ["Enfant aux dons exceptionnels.", "À six ans, le petit Wolfgang jouait déjà devant les cours d'Europe."],
      "clueQuestionNumber": 4,
      "secretWordId": 39
    },
    {
      "id": 5153,
      "roundAnswer": "CLAVECIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLA"},
        {"displayOrder": 1, "syllab": "VE"},
        {"displayOrder": 2, "syllab": "CIN"}
      ],
      "roundTips": "Dans un piano, les cordes sont frappées par des marteaux ; ici, elles sont pincées.",
      "roundListIndices": ["Instrument à touches dont les cordes sont pincées.", "Il brillait à l'époque baroque, avant l'arrivée du piano."],
      "clueQuestionNumber": 5,
      "secretWordId": 39,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CLA"}, {"displayOrder": 1, "syllab": "VECIN"}]
    },
    {
      "id": 5154,
      "roundAnswer": "VIENNE",
      "roundRings": [{"displayOrder": 0, "syllab": "VIEN"}, {"displayOrder": 1, "syllab": "NE"}],
      "roundTips": "Chaque 1er janvier, son orchestre philharmonique donne un célèbre concert du Nouvel An.",
      "roundListIndices": ["Capitale de l'Autriche, traversée par le Danube.", "Le compositeur y vécut ses dix dernières années."],
      "clueQuestionNumber": 6,
      "secretWordId": 39
    },
    {
      "id": 5155,
      "roundAnswer": "GOTHIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GO"},
        {"displayOrder": 1, "syllab": "THI"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "L'abbatiale de Saint-Denis est souvent citée comme le premier édifice de ce style.",
      "roundListIndices": ["Style d'architecture aux arcs brisés et aux voûtes élancées.", "Il est né en Île-de-France au XIIe siècle."],
      "clueQuestionNumber": 1,
      "secretWordId": 40,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "GO"}, {"displayOrder": 1, "syllab": "THIQUE"}]
    },
    {
      "id": 5156,
      "roundAnswer": "VITRAIL",
      "roundRings": [{"displayOrder": 0, "syllab": "VI"}, {"displayOrder": 1, "syllab": "TRAIL"}],
      "roundTips": "Le pluriel de vitrail est vitraux.",
      "roundListIndices": ["Composition de morceaux de verre colorés, assemblés par du plomb.", "La Sainte-Chapelle, à Paris, en est presque entièrement faite."],
      "clueQuestionNumber": 2,
      "secretWordId": 40
    },
    {
      "id": 5157,
      "roundAnswer": "GARGOUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GAR"},
        {"displayOrder": 1, "syllab": "GOUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elles servent à éloigner l'eau des murs pour les protéger.",
      "roundListIndices": ["Gouttière sculptée en forme de monstre qui rejette l'eau de pluie.", "Ses cousines décoratives, qui n'évacuent pas l'eau, s'appellent des chimères."],
      "clueQuestionNumber": 3,
      "secretWordId": 40,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "GAR"}, {"displayOrder": 1, "syllab": "GOUILLE"}]
    },
    {
      "id": 5158,
      "roundAnswer": "ROSACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RO"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Celle de la cathédrale de Chartres, au nord, mesure plus de dix mètres de diamètre.",
      "roundListIndices": ["Grande baie ronde, découpée comme une fleur, au-dessus d'un portail.", "Ses motifs rayonnent depuis le centre."],
      "clueQuestionNumber": 4,
      "secretWordId": 40
    },
    {
      "id": 5159,
      "roundAnswer": "CHARTRES",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAR"}, {"displayOrder": 1, "syllab": "TRES"}],
      "roundTips": "Le « bleu de Chartres » désigne la couleur profonde de ses vitraux des XIIe et XIIIe siècles.",
      "roundListIndices": ["Ville de la Beauce célèbre pour les vitraux bleus de sa grande église.", "Ses deux flèches, différentes, se voient de loin au-dessus des champs de blé."],
      "clueQuestionNumber": 5,
      "secretWordId": 40
    },
    {
      "id": 5160,
      "roundAnswer": "CLOCHER",
      "roundRings": [{"displayOrder": 0, "syllab": "CLO"}, {"displayOrder": 1, "syllab": "CHER"}],
      "roundTips": "L'« esprit de clocher » désigne un attachement étroit à son village.",
      "roundListIndices": ["Tour d'église d'où sonnent les heures et les mariages.", "Un coq en girouette se perche souvent à son sommet."],
      "clueQuestionNumber": 6,
      "secretWordId": 40
    },
    {
      "id": 5161,
      "roundAnswer": "CHENILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "NIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Certaines sont couvertes de poils urticants, comme la processionnaire du pin.",
      "roundListIndices": ["Larve rampante qui dévore les feuilles avant de se transformer.", "Les chars d'assaut roulent aussi sur des bandes de ce nom."],
      "clueQuestionNumber": 1,
      "secretWordId": 41,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHE"}, {"displayOrder": 1, "syllab": "NILLE"}]
    },
    {
      "id": 5162,
      "roundAnswer": "CHRYSALIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHRY"},
        {"displayOrder": 1, "syllab": "SA"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Celle du ver à soie, enfermée dans son cocon, fournit le fil de soie quand on dévide le cocon.",
      "roundListIndices": ["Enveloppe dans laquelle l'insecte se transforme avant de devenir adulte.", "Chez le papillon, elle pend souvent sous une feuille ou une branche."],
      "clueQuestionNumber": 2,
      "secretWordId": 41,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CHRYSA"}, {"displayOrder": 1, "syllab": "LIDE"}]
    },
    {
      "id": 5163,
      "roundAnswer": "PAPILLON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PA"},
        {"displayOrder": 1, "syllab": "PIL"},
        {"displayOrder": 2, "syllab": "LON"}
      ],
      "roundTips": "Le monarque d'Amérique parcourt des milliers de kilomètres pour passer l'hiver au Mexique.",
      "roundListIndices": ["Insecte aux grandes ailes colorées couvertes d'écailles.", "C'est aussi une nage où les deux bras sortent de l'eau ensemble."],
      "clueQuestionNumber": 3,
      "secretWordId": 41
    },
    {
      "id": 5164,
      "roundAnswer": "TÊTARD",
      "roundRings": [{"displayOrder": 0, "syllab": "TÊ"}, {"displayOrder": 1, "syllab": "TARD"}],
      "roundTips": "Il respire d'abord par des branchies, comme un poisson.",
      "roundListIndices": ["Larve aquatique de la grenouille, à grosse tête et longue queue.", "Il perd sa queue et gagne des pattes en grandissant."],
      "clueQuestionNumber": 4,
      "secretWordId": 41
    },
    {
      "id": 5165,
      "roundAnswer": "KAFKA",
      "roundRings": [{"displayOrder": 0, "syllab": "KAF"}, {"displayOrder": 1, "syllab": "KA"}],
      "roundTips": "Il écrivait en allemand, bien qu'il vécût à Prague.",
      "roundListIndices": ["Écrivain de Prague, auteur du « Procès ».", "Dans l'un de ses récits, Gregor Samsa se réveille changé en insecte."],
      "clueQuestionNumber": 5,
      "secretWordId": 41
    },
    {
      "id": 5166,
      "roundAnswer": "OVIDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Son grand poème en quinze livres raconte des êtres changés en animaux, en plantes ou en pierres.",
      "roundListIndices": ["Poète latin de l'époque d'Auguste, auteur des « Tristes ».", "L'empereur l'exila au bord de la mer Noire."],
      "clueQuestionNumber": 6,
      "secretWordId": 41
    },
    {
      "id": 5167,
      "roundAnswer": "DRAKKAR",
      "roundRings": [{"displayOrder": 0, "syllab": "DRAK"}, {"displayOrder": 1, "syllab": "KAR"}],
      "roundTips": "Le mot vient d'un mot scandinave qui veut dire « dragon ».",
      "roundListIndices": ["Long navire de guerre à proue sculptée, mené à la rame et à la voile.", "Sa proue portait souvent une tête de dragon."],
      "clueQuestionNumber": 1,
      "secretWordId": 42
    },
    {
      "id": 5168,
      "roundAnswer": "SCANDINAVIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SCAN"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "VIE"}
      ],
      "roundTips": "La Finlande et l'Islande font partie des pays nordiques, mais pas toujours de cette région au sens strict.",
      "roundListIndices": ["Région du nord de l'Europe qui regroupe la Norvège, la Suède et le Danemark.", "Les guerriers marins du haut Moyen Âge en venaient."],
      "clueQuestionNumber": 2,
      "secretWordId": 42,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "SCANDI"}, {"displayOrder": 1, "syllab": "NAVIE"}]
    },
    {
      "id": 5169,
      "roundAnswer": "ODIN",
      "roundRings": [{"displayOrder": 0, "syllab": "O"}, {"displayOrder": 1, "syllab": "DIN"}],
      "roundTips": "Le mercredi porte son nom en anglais : « Wednesday », le jour de Woden.",
      "roundListIndices": ["Dieu principal de la mythologie nordique, borgne et sage.", "Deux corbeaux, Hugin et Munin, l'informent de tout."],
      "clueQuestionNumber": 3,
      "secretWordId": 42
    },
    {
      "id": 5170,
      "roundAnswer": "RUNES",
      "roundRings": [{"displayOrder": 0, "syllab": "RU"}, {"displayOrder": 1, "syllab": "NES"}],
      "roundTips": "Le logo Bluetooth associe les initiales du roi danois Harald « à la dent bleue », écrites dans ces lettres.",
      "roundListIndices": ["Lettres anciennes gravées sur la pierre ou le bois par les peuples du Nord.", "Leur premier alphabet s'appelle le futhark."],
      "clueQuestionNumber": 4,
      "secretWordId": 42
    },
    {
      "id": 5171,
      "roundAnswer": "NORMANDIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NOR"},
        {"displayOrder": 1, "syllab": "MAN"},
        {"displayOrder": 2, "syllab": "DIE"}
      ],
      "roundTips": "Guillaume le Conquérant, descendant de Rollon, a conquis l'Angleterre en 1066.",
      "roundListIndices": ["Région française dont le nom rappelle les « hommes du Nord ».", "Le chef Rollon y reçut des terres du roi de France en 911."],
      "clueQuestionNumber": 5,
      "secretWordId": 42,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "NOR"}, {"displayOrder": 1, "syllab": "MANDIE"}]
    },
    {
      "id": 5172,
      "roundAnswer": "WALHALLA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WAL"},
        {"displayOrder": 1, "syllab": "HAL"},
        {"displayOrder": 2, "syllab": "LA"}
      ],
      "roundTips": "On l'écrit aussi Valhalla.",
      "roundListIndices": ["Palais céleste où les guerriers tombés au combat festoient pour l'éternité.", "Les Valkyries y conduisaient les héros."],
      "clueQuestionNumber": 6,
      "secretWordId": 42
    },
    {
      "id": 5173,
      "roundAnswer": "ANDROMÈDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "DRO"},
        {"displayOrder": 2, "syllab": "MÈ"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Elle se trouve à environ 2,5 millions d'années-lumière de nous.",
      "roundListIndices": ["Grande voisine de la Voie lactée, visible à l'œil nu par nuit noire.", "Dans la mythologie, c'est une princesse sauvée par Persée."],
      "clueQuestionNumber": 1,
      "secretWordId": 43,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AN"}, {"displayOrder": 1, "syllab": "DROMÈDE"}]
    },
    {
      "id": 5174,
      "roundAnswer": "SPIRALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SPI"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "La Voie lactée a la forme d'un disque aux bras enroulés de cette façon.",
      "roundListIndices": ["Courbe qui s'enroule autour d'un point en s'en éloignant.", "La coquille de l'escargot en dessine une."],
      "clueQuestionNumber": 2,
      "secretWordId": 43
    },
    {
      "id": 5175,
      "roundAnswer": "NÉBULEUSE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "BU"},
        {"displayOrder": 2, "syllab": "LEU"},
        {"displayOrder": 3, "syllab": "SE"}
      ],
      "roundTips": "Des étoiles naissent au cœur de ces nuages.",
      "roundListIndices": ["Nuage de gaz et de poussières dans l'espace.", "Celle d'Orion se voit à l'œil nu, dans l'épée du chasseur."],
      "clueQuestionNumber": 3,
      "secretWordId": 43,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "NÉBU"}, {"displayOrder": 1, "syllab": "LEUSE"}]
    },
    {
      "id": 5176,
      "roundAnswer": "TÉLESCOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TÉ"},
        {"displayOrder": 1, "syllab": "LES"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Isaac Newton a construit l'un des premiers télescopes à miroir vers 1668.",
      "roundListIndices": ["Instrument d'optique qui permet d'observer les astres lointains.", "Le James Webb en est un, lancé dans l'espace en 2021."],
      "clueQuestionNumber": 4,
      "secretWordId": 43
    },
    {
      "id": 5177,
      "roundAnswer": "HUBBLE",
      "roundRings": [{"displayOrder": 0, "syllab": "HUB"}, {"displayOrder": 1, "syllab": "BLE"}],
      "roundTips": "Il a aussi prouvé, en 1924, que certaines taches floues du ciel étaient d'immenses ensembles d'étoiles très lointains.",
      "roundListIndices": ["Astronome américain dont les observations ont montré que l'Univers est en expansion.", "Un observatoire spatial porte son nom depuis 1990."],
      "clueQuestionNumber": 5,
      "secretWordId": 43
    },
    {
      "id": 5178,
      "roundAnswer": "ÉTOILES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TOI"},
        {"displayOrder": 2, "syllab": "LES"}
      ],
      "roundTips": "La Voie lactée en compterait entre 100 et 400 milliards.",
      "roundListIndices": ["Astres qui brillent par eux-mêmes dans le ciel nocturne.", "Le Soleil est l'une d'elles."],
      "clueQuestionNumber": 6,
      "secretWordId": 43
    },
    {
      "id": 5179,
      "roundAnswer": "DIDEROT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DI"},
        {"displayOrder": 1, "syllab": "DE"},
        {"displayOrder": 2, "syllab": "ROT"}
      ],
      "roundTips": "Il est aussi l'auteur de « Jacques le Fataliste ».",
      "roundListIndices": ["Philosophe des Lumières, né à Langres en 1713.", "Il dirigea avec d'Alembert la grande Encyclopédie du siècle des Lumières."],
      "clueQuestionNumber": 1,
      "secretWordId": 44
    },
    {
      "id": 5180,
      "roundAnswer": "VOLUMES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VO"},
        {"displayOrder": 1, "syllab": "LU"},
        {"displayOrder": 2, "syllab": "MES"}
      ],
      "roundTips": "Le grand ouvrage de Diderot compte 17 tomes de textes et 11 tomes de planches.",
      "roundListIndices": ["Livres qui font partie d'une même collection.", "En géométrie, le mot désigne aussi l'espace occupé par des objets, mesuré en mètres cubes."],
      "clueQuestionNumber": 2,
      "secretWordId": 44
    },
    {
      "id": 5181,
      "roundAnswer": "SAVOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "VOIR"}],
      "roundTips": "« Savoir, c'est pouvoir » est une formule attribuée au philosophe anglais Francis Bacon.",
      "roundListIndices": ["Ensemble des connaissances acquises par l'étude.", "C'est aussi un verbe qui veut dire connaître."],
      "clueQuestionNumber": 3,
      "secretWordId": 44
    },
    {
      "id": 5182,
      "roundAnswer": "WIKIPÉDIA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "WI"},
        {"displayOrder": 1, "syllab": "KI"},
        {"displayOrder": 2, "syllab": "PÉ"},
        {"displayOrder": 3, "syllab": "DIA"}
      ],
      "roundTips": "« Wiki » vient d'un mot hawaïen qui veut dire « rapide ».",
      "roundListIndices": ["Ouvrage de référence en ligne, gratuit et écrit par des bénévoles.", "Elle a été lancée en 2001."],
      "clueQuestionNumber": 4,
      "secretWordId": 44,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "WIKI"}, {"displayOrder": 1, "syllab": "PÉDIA"}]
    },
    {
      "id": 5183,
      "roundAnswer": "PHILOSOPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHI"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "SO"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Son nom grec signifie « qui aime la sagesse ».",
      "roundListIndices": ["Penseur qui réfléchit sur le sens de la vie et du monde.", "Voltaire et Rousseau en sont deux célèbres."],
      "clueQuestionNumber": 5,
      "secretWordId": 44,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "PHILO"}, {"displayOrder": 1, "syllab": "SOPHE"}]
    },
    {
      "id": 5184,
      "roundAnswer": "ALPHABÉTIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "PHA"},
        {"displayOrder": 2, "syllab": "BÉ"},
        {"displayOrder": 3, "syllab": "TI"},
        {"displayOrder": 4, "syllab": "QUE"}
      ],
      "roundTips": "Le mot alphabet vient des deux premières lettres grecques, alpha et bêta.",
      "roundListIndices": ["Se dit de l'ordre qui va de A à Z.", "Les dictionnaires classent ainsi leurs mots."],
      "clueQuestionNumber": 6,
      "secretWordId": 44
    },
    {
      "id": 5185,
      "roundAnswer": "CANTATRICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAN"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "TRI"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Dans « La Cantatrice chauve » d'Ionesco, aucun personnage ne correspond au titre.",
      "roundListIndices": ["Chanteuse professionnelle de chant lyrique.", "Maria Callas en fut l'une des plus célèbres."],
      "clueQuestionNumber": 1,
      "secretWordId": 45,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CANTA"}, {"displayOrder": 1, "syllab": "TRICE"}]
    },
    {
      "id": 5186,
      "roundAnswer": "LIVRET",
      "roundRings": [{"displayOrder": 0, "syllab": "LI"}, {"displayOrder": 1, "syllab": "VRET"}],
      "roundTips": "Le livret A est le placement d'épargne le plus répandu en France.",
      "roundListIndices": ["Texte d'une œuvre lyrique, écrit pour être chanté.", "Le même mot désigne un petit carnet, comme celui de la caisse d'épargne."],
      "clueQuestionNumber": 2,
      "secretWordId": 45
    },
    {
      "id": 5187,
      "roundAnswer": "SOPRANO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SO"},
        {"displayOrder": 1, "syllab": "PRA"},
        {"displayOrder": 2, "syllab": "NO"}
      ],
      "roundTips": "Vers le grave viennent ensuite la mezzo-soprano et la contralto.",
      "roundListIndices": ["La voix la plus aiguë chez les chanteuses.", "Ce mot italien veut dire « au-dessus »."],
      "clueQuestionNumber": 3,
      "secretWordId": 45,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "SO"}, {"displayOrder": 1, "syllab": "PRANO"}]
    },
    {
      "id": 5188,
      "roundAnswer": "VERDI",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "DI"}],
      "roundTips": "Il reposait dans une maison de retraite pour musiciens qu'il avait lui-même fondée à Milan.",
      "roundListIndices": ["Compositeur italien de « La Traviata » et d'« Aïda ».", "Son prénom était Giuseppe."],
      "clueQuestionNumber": 4,
      "secretWordId": 45
    },
    {
      "id": 5189,
      "roundAnswer": "CARMEN",
      "roundRings": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "MEN"}],
      "roundTips": "L'histoire vient d'une nouvelle de Prosper Mérimée.",
      "roundListIndices": ["Héroïne d'une œuvre lyrique de Georges Bizet, créée en 1875.", "Son air « L'amour est un oiseau rebelle » est une habanera."],
      "clueQuestionNumber": 5,
      "secretWordId": 45
    },
    {
      "id": 5190,
      "roundAnswer": "GARNIER",
      "roundRings": [{"displayOrder": 0, "syllab": "GAR"}, {"displayOrder": 1, "syllab": "NIER"}],
      "roundTips": "Le plafond de la grande salle du palais a été peint par Marc Chagall en 1964.",
      "roundListIndices": ["Architecte du grand palais lyrique de Paris, inauguré en 1875.", "Son prénom était Charles."],
      "clueQuestionNumber": 6,
      "secretWordId": 45
    },
    {
      "id": 5191,
      "roundAnswer": "FOUILLES",
      "roundRings": [{"displayOrder": 0, "syllab": "FOUIL"}, {"displayOrder": 1, "syllab": "LES"}],
      "roundTips": "Avant de construire, on fait parfois des fouilles préventives pour ne pas détruire des traces anciennes.",
      "roundListIndices": ["Travaux qui consistent à creuser le sol pour retrouver des restes du passé.", "On les mène avec patience, couche après couche."],
      "clueQuestionNumber": 1,
      "secretWordId": 46
    },
    {
      "id": 5192,
      "roundAnswer": "VESTIGES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VES"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "GES"}
      ],
      "roundTips": "Les vestiges romains de Nîmes comptent des arènes et la Maison carrée.",
      "roundListIndices": ["Restes d'un monument ou d'une civilisation disparue.", "Son nom latin désignait la trace laissée par le pied."],
      "clueQuestionNumber": 2,
      "secretWordId": 46,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "VES"}, {"displayOrder": 1, "syllab": "TIGES"}]
    },
    {
      "id": 5193,
      "roundAnswer": "POMPÉI",
      "roundRings": [{"displayOrder": 0, "syllab": "POM"}, {"displayOrder": 1, "syllab": "PÉI"}],
      "roundTips": "Les cendres ont si bien conservé la ville qu'on y voit encore des fresques et des inscriptions sur les murs.",
      "roundListIndices": ["Cité romaine ensevelie sous les cendres en l'an 79.", "On y marche aujourd'hui dans des rues vieilles de deux mille ans."],
      "clueQuestionNumber": 3,
      "secretWordId": 46
    },
    {
      "id": 5194,
      "roundAnswer": "LASCAUX",
      "roundRings": [{"displayOrder": 0, "syllab": "LAS"}, {"displayOrder": 1, "syllab": "CAUX"}],
      "roundTips": "Ses fresques datent d'environ 18 000 ans avant notre ère ; on y compte des centaines d'animaux, chevaux, aurochs et cerfs.",
      "roundListIndices": ["Grotte de Dordogne ornée de peintures préhistoriques.", "Elle fut découverte en 1940 par des adolescents et leur chien."],
      "clueQuestionNumber": 4,
      "secretWordId": 46
    },
    {
      "id": 5195,
      "roundAnswer": "TRUELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRU"},
        {"displayOrder": 1, "syllab": "EL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les chercheurs utilisent aussi des pinceaux pour dégager les objets sans les abîmer.",
      "roundListIndices": ["Petite pelle plate du maçon.", "Sur un site ancien, elle sert à gratter la terre délicatement."],
      "clueQuestionNumber": 5,
      "secretWordId": 46
    },
    {
      "id": 5196,
      "roundAnswer": "DATATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DA"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Le carbone 14 permet de dater des restes vieux de quelques dizaines de milliers d'années au plus.",
      "roundListIndices": ["Opération qui consiste à déterminer l'âge d'un objet.", "La méthode du carbone 14 permet d'en faire une."],
      "clueQuestionNumber": 6,
      "secretWordId": 46,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "DA"}, {"displayOrder": 1, "syllab": "TATION"}]
    },
    {
      "id": 5197,
      "roundAnswer": "ANNONAY",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "NO"},
        {"displayOrder": 2, "syllab": "NAY"}
      ],
      "roundTips": "Joseph et Étienne y firent leur démonstration publique le 4 juin 1783.",
      "roundListIndices": ["Ville d'Ardèche où deux frères papetiers firent s'envoler en 1783 une grande enveloppe gonflée d'air chaud.", "Elle se trouve au nord du département, non loin de la vallée du Rhône."],
      "clueQuestionNumber": 1,
      "secretWordId": 47
    },
    {
      "id": 5198,
      "roundAnswer": "NACELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NA"},
        {"displayOrder": 1, "syllab": "CEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les premiers passagers, en septembre 1783 à Versailles, furent un mouton, un canard et un coq.",
      "roundListIndices": ["Panier d'osier suspendu où prennent place les passagers d'un vol.", "C'est aussi le nom d'un petit lit de bébé que l'on peut transporter."],
      "clueQuestionNumber": 2,
      "secretWordId": 47,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "NA"}, {"displayOrder": 1, "syllab": "CELLE"}]
    },
    {
      "id": 5199,
      "roundAnswer": "BRÛLEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "BRÛ"}, {"displayOrder": 1, "syllab": "LEUR"}],
      "roundTips": "L'air chauffé, plus léger que l'air froid, fait s'élever l'enveloppe.",
      "roundListIndices": ["Appareil qui produit une flamme à partir de gaz.", "En l'allumant, le pilote fait monter l'appareil."],
      "clueQuestionNumber": 3,
      "secretWordId": 47
    },
    {
      "id": 5200,
      "roundAnswer": "AÉROSTAT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "É"},
        {"displayOrder": 2, "syllab": "ROS"},
        {"displayOrder": 3, "syllab": "TAT"}
      ],
      "roundTips": "Le mot vient du grec « aêr », l'air, et « statos », qui se tient.",
      "roundListIndices": ["Appareil qui vole parce qu'il est plus léger que l'air.", "Les dirigeables en font partie."],
      "clueQuestionNumber": 4,
      "secretWordId": 47,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "AÉROS"}, {"displayOrder": 1, "syllab": "TAT"}]
    },
    {
      "id": 5201,
      "roundAnswer": "BALLON",
      "roundRings": [{"displayOrder": 0, "syllab": "BAL"}, {"displayOrder": 1, "syllab": "LON"}],
      "roundTips": "En 1999, un ballon a fait pour la première fois le tour du monde sans escale.",
      "roundListIndices": ["Enveloppe gonflée de gaz ou d'air qui peut s'élever dans le ciel.", "Les enfants en gonflent aussi pour les fêtes."],
      "clueQuestionNumber": 5,
      "secretWordId": 47
    },
    {
      "id": 5202,
      "roundAnswer": "ASCENSION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "CEN"},
        {"displayOrder": 2, "syllab": "SION"}
      ],
      "roundTips": "Le premier vol humain en ballon libre eut lieu le 21 novembre 1783, au-dessus de Paris.",
      "roundListIndices": ["Action de monter, de s'élever.", "C'est aussi le nom d'un jeudi férié du printemps."],
      "clueQuestionNumber": 6,
      "secretWordId": 47
    },
    {
      "id": 5203,
      "roundAnswer": "LAVANDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "VAN"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Ses abeilles donnent un miel clair et parfumé, très apprécié en Provence.",
      "roundListIndices": ["Plante aux épis violets et parfumés.", "Ses champs fleurissent le plateau de Valensole en été."],
      "clueQuestionNumber": 1,
      "secretWordId": 48,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "VANDE"}]
    },
    {
      "id": 5204,
      "roundAnswer": "CIGALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle ne vit que quelques semaines à l'air libre, après des années passées sous terre.",
      "roundListIndices": ["Insecte qui chante dans les pins en été.", "Dans la fable de La Fontaine, elle chante tout l'été et n'a rien pour l'hiver."],
      "clueQuestionNumber": 2,
      "secretWordId": 48
    },
    {
      "id": 5205,
      "roundAnswer": "MISTRAL",
      "roundRings": [{"displayOrder": 0, "syllab": "MIS"}, {"displayOrder": 1, "syllab": "TRAL"}],
      "roundTips": "Il peut dépasser 100 km/h dans la vallée du Rhône et sèche l'air, ce qui attise les incendies.",
      "roundListIndices": ["Vent froid et violent qui descend la vallée du Rhône.", "Le poète Frédéric, prix Nobel de littérature en 1904, portait ce nom."],
      "clueQuestionNumber": 3,
      "secretWordId": 48
    },
    {
      "id": 5206,
      "roundAnswer": "CALANQUES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "LAN"},
        {"displayOrder": 2, "syllab": "QUES"}
      ],
      "roundTips": "La grotte Cosquer, ornée de peintures préhistoriques, s'ouvre sous la mer près de Marseille.",
      "roundListIndices": ["Criques étroites aux falaises blanches, entre Marseille et Cassis.", "Elles forment un parc national depuis 2012."],
      "clueQuestionNumber": 4,
      "secretWordId": 48,
      "roundRingEasy": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "LANQUES"}]
    },
    {
      "id": 5207,
      "roundAnswer": "SANTONS",
      "roundRings": [{"displayOrder": 0, "syllab": "SAN"}, {"displayOrder": 1, "syllab": "TONS"}],
      "roundTips": "Autour de la crèche, on représente aussi les métiers du village : le boulanger, le berger, la poissonnière.",
      "roundListIndices": ["Petites figurines d'argile peinte que l'on place dans la crèche.", "Leur nom veut dire « petits saints »."],
      "clueQuestionNumber": 5,
      "secretWordId": 48
    },
    {
      "id": 5208,
      "roundAnswer": "PAGNOL",
      "roundRings": [{"displayOrder": 0, "syllab": "PA"}, {"displayOrder": 1, "syllab": "GNOL"}],
      "roundTips": "Il a aussi écrit la trilogie « Marius », « Fanny » et « César ».",
      "roundListIndices": ["Écrivain et cinéaste, auteur de « La Gloire de mon père ».", "Son prénom était Marcel, et il naquit à Aubagne."],
      "clueQuestionNumber": 6,
      "secretWordId": 48
    },
    {
      "id": 5209,
      "roundAnswer": "OBSERVATOIRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OB"},
        {"displayOrder": 1, "syllab": "SER"},
        {"displayOrder": 2, "syllab": "VA"},
        {"displayOrder": 3, "syllab": "TOI"},
        {"displayOrder": 4, "syllab": "RE"}
      ],
      "roundTips": "Les plus puissants sont bâtis en altitude, dans des déserts secs comme l'Atacama, au Chili.",
      "roundListIndices": ["Bâtiment à coupole d'où l'on scrute le ciel.", "Celui du pic du Midi domine les Pyrénées."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 49
    },
    {
      "id": 5210,
      "roundAnswer": "ZODIAQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ZO"},
        {"displayOrder": 1, "syllab": "DIA"},
        {"displayOrder": 2, "syllab": "QUE"}
      ],
      "roundTips": "Son nom vient d'un mot grec qui évoque de petits animaux.",
      "roundListIndices": ["Bande du ciel où passent le Soleil et les planètes, découpée en douze signes.", "Le Bélier, le Lion et le Scorpion en font partie."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 49
    },
    {
      "id": 5211,
      "roundAnswer": "ASTÉROÏDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "ROÏ"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Cérès, le plus gros de la ceinture principale, mesure près de 950 kilomètres de diamètre.",
      "roundListIndices": ["Petit corps rocheux qui tourne autour du Soleil.", "La plupart circulent entre Mars et Jupiter."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 49
    },
    {
      "id": 5212,
      "roundAnswer": "ANTICYCLONE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "CY"},
        {"displayOrder": 3, "syllab": "CLO"},
        {"displayOrder": 4, "syllab": "NE"}
      ],
      "roundTips": "Dans l'hémisphère Nord, les vents tournent autour de lui dans le sens des aiguilles d'une montre.",
      "roundListIndices": ["Zone de hautes pressions qui apporte souvent le beau temps.", "Celui des Açores protège parfois l'Europe de l'Ouest des perturbations."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 50
    },
    {
      "id": 5213,
      "roundAnswer": "BAROMÈTRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "MÈ"},
        {"displayOrder": 3, "syllab": "TRE"}
      ],
      "roundTips": "Quand son aiguille baisse vite, c'est souvent qu'une dépression approche.",
      "roundListIndices": ["Instrument qui mesure la pression de l'air.", "Torricelli inventa le premier, avec un tube de mercure."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 50
    },
    {
      "id": 5214,
      "roundAnswer": "GIROUETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GI"},
        {"displayOrder": 1, "syllab": "ROU"},
        {"displayOrder": 2, "syllab": "ET"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Elle a souvent la forme d'un coq sur les clochers de France.",
      "roundListIndices": ["Plaque de métal qui tourne au sommet d'un toit pour montrer d'où vient le vent.", "Au figuré, se dit d'une personne qui change souvent d'avis."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 50
    },
    {
      "id": 5215,
      "roundAnswer": "CORDÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "DÉE"}],
      "roundTips": "Elle permet de retenir un grimpeur qui glisse ou tombe dans une crevasse.",
      "roundListIndices": ["Groupe de grimpeurs attachés les uns aux autres.", "Le premier de la file ouvre la voie."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 51
    },
    {
      "id": 5216,
      "roundAnswer": "PIOLET",
      "roundRings": [{"displayOrder": 0, "syllab": "PIO"}, {"displayOrder": 1, "syllab": "LET"}],
      "roundTips": "Les grimpeurs de cascades de glace en utilisent deux à la fois.",
      "roundListIndices": ["Outil à pointe et à lame que l'alpiniste plante dans la glace.", "Il sert aussi à freiner une glissade sur la neige."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 51
    },
    {
      "id": 5217,
      "roundAnswer": "BIVOUAC",
      "roundRings": [{"displayOrder": 0, "syllab": "BI"}, {"displayOrder": 1, "syllab": "VOUAC"}],
      "roundTips": "Le mot vient d'un terme alsacien qui désignait une garde de nuit supplémentaire.",
      "roundListIndices": ["Campement léger installé pour une nuit en montagne.", "On le dresse parfois sur une vire étroite, sous une bâche."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 51
    },
    {
      "id": 5218,
      "roundAnswer": "SEXTANT",
      "roundRings": [{"displayOrder": 0, "syllab": "SEX"}, {"displayOrder": 1, "syllab": "TANT"}],
      "roundTips": "Les marins s'en servent encore en secours, quand les satellites ne répondent plus.",
      "roundListIndices": ["Instrument qui mesure la hauteur des astres pour faire le point en mer.", "Son arc vaut la sixième partie d'un cercle."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 52
    },
    {
      "id": 5219,
      "roundAnswer": "GOUVERNAIL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GOU"},
        {"displayOrder": 1, "syllab": "VER"},
        {"displayOrder": 2, "syllab": "NAIL"}
      ],
      "roundTips": "Au figuré, tenir ce rôle, c'est diriger une entreprise ou un pays.",
      "roundListIndices": ["Pièce mobile, à l'arrière d'un bateau, qui permet de le diriger.", "La barre ou la roue le commandent."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 52
    },
    {
      "id": 5220,
      "roundAnswer": "ESCALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ES"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le mot vient de l'italien « scala », l'échelle qu'on jetait pour descendre à quai.",
      "roundListIndices": ["Arrêt d'un navire ou d'un avion avant la fin de son voyage.", "On y fait le plein et on y débarque des passagers."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 52
    },
    {
      "id": 5221,
      "roundAnswer": "MILLEFEUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MIL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "FEUIL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Sa pâte, pliée et repliée, compte en réalité plus de sept cents couches de beurre et de farine.",
      "roundListIndices": ["Gâteau de pâte feuilletée garni de crème pâtissière et glacé sur le dessus.", "On le surnomme parfois le « napoléon »."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 53
    },
    {
      "id": 5222,
      "roundAnswer": "ÉCLAIR",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "CLAIR"}],
      "roundTips": "On raconte qu'il tient son nom de ce qu'on le mange en un instant.",
      "roundListIndices": ["Pâte à choux allongée, fourrée et glacée au chocolat ou au café.", "Il porte le nom d'un phénomène d'orage."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 53
    },
    {
      "id": 5223,
      "roundAnswer": "MERINGUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "ME"},
        {"displayOrder": 1, "syllab": "RIN"},
        {"displayOrder": 2, "syllab": "GUE"}
      ],
      "roundTips": "Il en existe trois sortes : la française, l'italienne et la suisse.",
      "roundListIndices": ["Blancs d'œufs battus avec du sucre puis cuits à four doux.", "Sur une tarte au citron, on la dore au chalumeau."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 53
    },
    {
      "id": 5224,
      "roundAnswer": "ADOUBEMENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "DOU"},
        {"displayOrder": 2, "syllab": "BE"},
        {"displayOrder": 3, "syllab": "MENT"}
      ],
      "roundTips": "Il se terminait souvent par la colée, un coup de la paume sur la nuque.",
      "roundListIndices": ["Cérémonie où un jeune noble devenait chevalier.", "Il recevait alors son épée et ses éperons."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 54
    },
    {
      "id": 5225,
      "roundAnswer": "TOURNOI",
      "roundRings": [{"displayOrder": 0, "syllab": "TOUR"}, {"displayOrder": 1, "syllab": "NOI"}],
      "roundTips": "Les premiers étaient de vraies mêlées, où l'on capturait des adversaires contre rançon.",
      "roundListIndices": ["Combat d'entraînement entre chevaliers, donné en spectacle.", "Henri II y fut blessé à mort par une lance, en 1559."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 54
    },
    {
      "id": 5226,
      "roundAnswer": "BLASON",
      "roundRings": [{"displayOrder": 0, "syllab": "BLA"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "Ses couleurs ont des noms anciens : gueules pour le rouge, azur pour le bleu, sinople pour le vert.",
      "roundListIndices": ["Ensemble des emblèmes peints sur l'écu d'une famille noble.", "L'héraldique en décrit les couleurs et les figures."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 54
    },
    {
      "id": 5227,
      "roundAnswer": "STÉTHOSCOPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STÉ"},
        {"displayOrder": 1, "syllab": "THOS"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "PE"}
      ],
      "roundTips": "Laennec l'imagina pour ne pas coller son oreille contre la poitrine d'une jeune patiente.",
      "roundListIndices": ["Instrument du médecin pour écouter le cœur et les poumons.", "Le docteur Laennec l'inventa en 1816 avec un rouleau de papier."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 55
    },
    {
      "id": 5228,
      "roundAnswer": "ORDONNANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OR"},
        {"displayOrder": 1, "syllab": "DON"},
        {"displayOrder": 2, "syllab": "NAN"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Le même mot désigne un texte pris par le gouvernement à la place d'une loi.",
      "roundListIndices": ["Papier sur lequel le médecin note les remèdes à prendre.", "Le pharmacien la lit avant de servir le patient."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 55
    },
    {
      "id": 5229,
      "roundAnswer": "VACCIN",
      "roundRings": [{"displayOrder": 0, "syllab": "VAC"}, {"displayOrder": 1, "syllab": "CIN"}],
      "roundTips": "Son nom vient du latin « vacca », la vache, car le premier utilisait la variole de cet animal.",
      "roundListIndices": ["Préparation qui apprend au corps à se défendre contre une maladie.", "Il en existe aujourd'hui contre la rougeole, la polio ou la grippe."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 55
    },
    {
      "id": 5230,
      "roundAnswer": "COLONNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "LON"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Celle de la place Vendôme a été fondue avec le bronze de canons pris à Austerlitz.",
      "roundListIndices": ["Pilier cylindrique qui soutient un édifice.", "Les Grecs en distinguaient trois ordres : dorique, ionique et corinthien."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 56
    },
    {
      "id": 5231,
      "roundAnswer": "VOÛTE",
      "roundRings": [{"displayOrder": 0, "syllab": "VOÛ"}, {"displayOrder": 1, "syllab": "TE"}],
      "roundTips": "La pierre du sommet, qui bloque toutes les autres, s'appelle la clé.",
      "roundListIndices": ["Plafond courbe fait de pierres qui s'appuient les unes sur les autres.", "On la dit en berceau, d'arêtes ou sur croisée d'ogives."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 56
    },
    {
      "id": 5232,
      "roundAnswer": "FAÇADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "ÇA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Celle de Notre-Dame de Paris présente vingt-huit statues de rois de Juda.",
      "roundListIndices": ["Côté principal d'un bâtiment, celui qui donne sur la rue.", "Au figuré, c'est une apparence trompeuse."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 56
    },
    {
      "id": 5233,
      "roundAnswer": "PELLICULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PEL"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "CU"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Jusqu'aux années 1950, elle était en nitrate, une matière très inflammable.",
      "roundListIndices": ["Ruban souple sur lequel on enregistrait les images d'un film.", "Elle défilait à vingt-quatre images par seconde."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 57
    },
    {
      "id": 5234,
      "roundAnswer": "SCÉNARIO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SCÉ"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "RIO"}
      ],
      "roundTips": "Le mot vient de l'italien, où il désignait les indications de décor d'une pièce.",
      "roundListIndices": ["Texte qui décrit l'histoire, les décors et les dialogues d'un film.", "Son auteur peut recevoir un César ou un Oscar."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 57
    },
    {
      "id": 5235,
      "roundAnswer": "FIGURANT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FI"},
        {"displayOrder": 1, "syllab": "GU"},
        {"displayOrder": 2, "syllab": "RANT"}
      ],
      "roundTips": "Pour « Ben-Hur », en 1959, plusieurs milliers d'entre eux tournèrent la course de chars.",
      "roundListIndices": ["Personne qui paraît à l'écran sans dire un mot.", "Il peuple les foules et les terrasses de café."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 57
    },
    {
      "id": 5236,
      "roundAnswer": "RÉDACTION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RÉ"},
        {"displayOrder": 1, "syllab": "DAC"},
        {"displayOrder": 2, "syllab": "TION"}
      ],
      "roundTips": "Son chef décide chaque jour des sujets qui feront la une.",
      "roundListIndices": ["Ensemble des journalistes d'un journal.", "C'est aussi un devoir d'écriture à l'école."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 58
    },
    {
      "id": 5237,
      "roundAnswer": "MANCHETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAN"},
        {"displayOrder": 1, "syllab": "CHET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Au volley-ball, c'est le geste de frapper le ballon avec les avant-bras joints.",
      "roundListIndices": ["Gros titre en haut de la première page d'un journal.", "C'est aussi le poignet d'une chemise, que l'on ferme avec des boutons."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 58
    },
    {
      "id": 5238,
      "roundAnswer": "REPORTAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RE"},
        {"displayOrder": 1, "syllab": "POR"},
        {"displayOrder": 2, "syllab": "TA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Le prix Albert-Londres récompense chaque année un journaliste de langue française.",
      "roundListIndices": ["Enquête menée sur le terrain et racontée en images ou en mots.", "Albert Londres en fut un maître."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 58
    },
    {
      "id": 5239,
      "roundAnswer": "SCRUTIN",
      "roundRings": [{"displayOrder": 0, "syllab": "SCRU"}, {"displayOrder": 1, "syllab": "TIN"}],
      "roundTips": "En France, les femmes y ont pris part pour la première fois en 1945.",
      "roundListIndices": ["Vote organisé pour choisir des élus.", "Il peut être à un ou deux tours."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 59
    },
    {
      "id": 5240,
      "roundAnswer": "ISOLOIR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "SO"},
        {"displayOrder": 2, "syllab": "LOIR"}
      ],
      "roundTips": "Il est obligatoire en France depuis 1913.",
      "roundListIndices": ["Cabine où l'électeur glisse son bulletin à l'abri des regards.", "Son rideau garantit le secret du vote."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 59
    },
    {
      "id": 5241,
      "roundAnswer": "BULLETIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BUL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "TIN"}
      ],
      "roundTips": "Le même mot désigne le carnet de notes envoyé aux parents.",
      "roundListIndices": ["Feuille qui porte le nom d'un candidat et que l'on met dans l'enveloppe.", "Blanc, il ne désigne personne."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 59
    },
    {
      "id": 5242,
      "roundAnswer": "MOISSON",
      "roundRings": [{"displayOrder": 0, "syllab": "MOIS"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "Autrefois, tout le village aidait à lier les gerbes à la main.",
      "roundListIndices": ["Récolte des céréales mûres, en été.", "Les machines agricoles la font aujourd'hui en une seule passe."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 60
    },
    {
      "id": 5243,
      "roundAnswer": "CHARRUE",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAR"}, {"displayOrder": 1, "syllab": "RUE"}],
      "roundTips": "Son soc d'acier tranche la terre, et son versoir la retourne.",
      "roundListIndices": ["Instrument qui retourne la terre avant les semailles.", "La mettre avant les bœufs, c'est faire les choses à l'envers."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 60
    },
    {
      "id": 5244,
      "roundAnswer": "LABOUR",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "BOUR"}],
      "roundTips": "Le gel de l'hiver émiette ensuite les grosses mottes qu'il a laissées.",
      "roundListIndices": ["Travail qui ouvre et retourne la terre d'un champ.", "On le fait souvent à l'automne, avant l'hiver."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 60
    },
    {
      "id": 5245,
      "roundAnswer": "BALANCIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "LAN"},
        {"displayOrder": 2, "syllab": "CIER"}
      ],
      "roundTips": "Christian Huygens construisit en 1656 la première horloge réglée par lui.",
      "roundListIndices": ["Pièce qui oscille régulièrement et règle la marche d'une horloge.", "Galilée remarqua la régularité de ses mouvements en observant un lustre."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 61
    },
    {
      "id": 5246,
      "roundAnswer": "CADRAN",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "DRAN"}],
      "roundTips": "Sur beaucoup d'horloges en chiffres romains, le quatre s'écrit IIII et non IV.",
      "roundListIndices": ["Face d'une montre où sont marquées les heures.", "Sur une horloge solaire, c'est une ombre qui y tourne."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 61
    },
    {
      "id": 5247,
      "roundAnswer": "AIGUILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AI"},
        {"displayOrder": 1, "syllab": "GUIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les premières horloges n'en avaient qu'une seule, celle des heures.",
      "roundListIndices": ["Tige fine qui tourne et montre l'heure ou les minutes.", "On la trouve aussi dans une boussole ou au bout d'un fil à coudre."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 61
    },
    {
      "id": 5248,
      "roundAnswer": "MASQUE",
      "roundRings": [{"displayOrder": 0, "syllab": "MAS"}, {"displayOrder": 1, "syllab": "QUE"}],
      "roundTips": "Au théâtre grec, il agrandissait aussi la voix de l'acteur, disait-on.",
      "roundListIndices": ["Objet qui cache le visage pour ne pas être reconnu.", "À Venise, la « bauta » couvre tout le visage."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 62
    },
    {
      "id": 5249,
      "roundAnswer": "CONFETTIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CON"},
        {"displayOrder": 1, "syllab": "FET"},
        {"displayOrder": 2, "syllab": "TIS"}
      ],
      "roundTips": "Le mot vient de l'italien : on jetait autrefois des dragées, des « confetti ».",
      "roundListIndices": ["Petites rondelles de papier coloré qu'on lance pendant la fête.", "À Nice, on lance aussi des fleurs depuis les chars."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 62
    },
    {
      "id": 5250,
      "roundAnswer": "CORTÈGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COR"},
        {"displayOrder": 1, "syllab": "TÈ"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Le mot vient de l'italien « corteggio », la suite d'un prince.",
      "roundListIndices": ["Longue file de personnes ou de chars qui défilent.", "Celui de Dunkerque est mené par le tambour-major."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 62
    },
    {
      "id": 5251,
      "roundAnswer": "JAVELOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "JA"},
        {"displayOrder": 1, "syllab": "VE"},
        {"displayOrder": 2, "syllab": "LOT"}
      ],
      "roundTips": "Son centre de gravité a été avancé en 1986, car les lancers risquaient de sortir du stade.",
      "roundListIndices": ["Longue lance que l'athlète projette le plus loin possible.", "Le Tchèque Jan Železný en détient le record du monde masculin."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 63
    },
    {
      "id": 5252,
      "roundAnswer": "PERCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "PER"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "Elle était autrefois en bambou, puis en métal ; elle est aujourd'hui en fibre de verre ou de carbone.",
      "roundListIndices": ["Longue tige souple qui aide le sauteur à franchir une barre très haute.", "Renaud Lavillenie a été champion olympique de cette épreuve en 2012."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 63
    },
    {
      "id": 5253,
      "roundAnswer": "RELAIS",
      "roundRings": [{"displayOrder": 0, "syllab": "RE"}, {"displayOrder": 1, "syllab": "LAIS"}],
      "roundTips": "Le mot désignait autrefois les étapes où l'on changeait de chevaux.",
      "roundListIndices": ["Course où quatre coureurs se passent un témoin.", "Le témoin doit changer de main dans une zone de passage délimitée."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 63
    },
    {
      "id": 5254,
      "roundAnswer": "CENTAURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CEN"},
        {"displayOrder": 1, "syllab": "TAU"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Une constellation du ciel austral porte son nom et abrite l'étoile la plus proche du Soleil.",
      "roundListIndices": ["Créature mi-homme mi-cheval de la légende grecque.", "Chiron, le plus sage d'entre eux, éduqua Achille."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 64
    },
    {
      "id": 5255,
      "roundAnswer": "HYDRE",
      "roundRings": [{"displayOrder": 0, "syllab": "HY"}, {"displayOrder": 1, "syllab": "DRE"}],
      "roundTips": "Un petit animal d'eau douce, capable de se régénérer, porte aussi son nom.",
      "roundListIndices": ["Serpent à plusieurs têtes qui repoussaient quand on les coupait.", "Héraclès la vainquit près du lac de Lerne."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 64
    },
    {
      "id": 5256,
      "roundAnswer": "OLYMPE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "LYM"},
        {"displayOrder": 2, "syllab": "PE"}
      ],
      "roundTips": "C'est aussi le plus haut sommet de Grèce, qui culmine à 2 918 mètres.",
      "roundListIndices": ["Montagne où siégeaient les douze grands dieux grecs.", "Zeus y régnait depuis son trône."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 64
    },
    {
      "id": 5257,
      "roundAnswer": "COMPRIMÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "COM"},
        {"displayOrder": 1, "syllab": "PRI"},
        {"displayOrder": 2, "syllab": "MÉ"}
      ],
      "roundTips": "Il est fait de poudre tassée sous une très forte pression.",
      "roundListIndices": ["Médicament en forme de petite pastille que l'on avale.", "On peut parfois le couper en deux grâce à un sillon."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 65
    },
    {
      "id": 5258,
      "roundAnswer": "SIROP",
      "roundRings": [{"displayOrder": 0, "syllab": "SI"}, {"displayOrder": 1, "syllab": "ROP"}],
      "roundTips": "Le mot vient de l'arabe « charab », la boisson.",
      "roundListIndices": ["Médicament liquide et sucré, souvent contre la toux.", "On le mesure à la cuillère ou au gobelet doseur."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 65
    },
    {
      "id": 5259,
      "roundAnswer": "POMMADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POM"},
        {"displayOrder": 1, "syllab": "MA"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Elle était autrefois parfumée à la pomme, d'où son nom.",
      "roundListIndices": ["Préparation grasse que l'on étale sur la peau.", "« Passer de la … » à quelqu'un, c'est le flatter."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 65
    },
    {
      "id": 5260,
      "roundAnswer": "LEVAIN",
      "roundRings": [{"displayOrder": 0, "syllab": "LE"}, {"displayOrder": 1, "syllab": "VAIN"}],
      "roundTips": "Il contient des levures sauvages et des bactéries qui donnent au pain son goût acidulé.",
      "roundListIndices": ["Pâte fermentée qui fait lever le pain naturellement.", "On le nourrit chaque jour de farine et d'eau."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 66
    },
    {
      "id": 5261,
      "roundAnswer": "PÉTRIN",
      "roundRings": [{"displayOrder": 0, "syllab": "PÉ"}, {"displayOrder": 1, "syllab": "TRIN"}],
      "roundTips": "Les pétrins mécaniques ont remplacé le travail à la main au XIXe siècle.",
      "roundListIndices": ["Coffre ou machine où l'on mélange la pâte à pain.", "« Être dans le … », c'est être dans l'embarras."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 66
    },
    {
      "id": 5262,
      "roundAnswer": "FOURNÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "FOUR"}, {"displayOrder": 1, "syllab": "NÉE"}],
      "roundTips": "Le boulanger en fait souvent plusieurs par nuit pour avoir du pain frais toute la journée.",
      "roundListIndices": ["Quantité de pains que l'on cuit en une seule fois.", "Au figuré, c'est un groupe de personnes arrivées ensemble."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 66
    },
    {
      "id": 5263,
      "roundAnswer": "AMBASSADE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "BAS"},
        {"displayOrder": 2, "syllab": "SA"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "La police du pays hôte ne peut y entrer sans l'accord de l'ambassadeur.",
      "roundListIndices": ["Bâtiment qui représente un pays dans la capitale d'un autre.", "Son drapeau flotte au-dessus de la porte."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 67
    },
    {
      "id": 5264,
      "roundAnswer": "TRAITÉ",
      "roundRings": [{"displayOrder": 0, "syllab": "TRAI"}, {"displayOrder": 1, "syllab": "TÉ"}],
      "roundTips": "Celui de Rome, en 1957, fonda la Communauté économique européenne.",
      "roundListIndices": ["Accord écrit signé entre plusieurs États.", "Celui de Versailles mit fin à la Première Guerre mondiale en 1919."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 67
    },
    {
      "id": 5265,
      "roundAnswer": "CONSUL",
      "roundRings": [{"displayOrder": 0, "syllab": "CON"}, {"displayOrder": 1, "syllab": "SUL"}],
      "roundTips": "Bonaparte prit ce titre, « premier » d'entre eux, en 1799.",
      "roundListIndices": ["Représentant d'un pays qui aide ses ressortissants à l'étranger.", "Dans la Rome antique, ils étaient deux à diriger la République."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 67
    },
    {
      "id": 5266,
      "roundAnswer": "MINÉRAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "NÉ"},
        {"displayOrder": 2, "syllab": "RAL"}
      ],
      "roundTips": "Sur l'échelle de Mohs, le talc est le plus tendre et le diamant le plus dur.",
      "roundListIndices": ["Matière naturelle, comme le quartz ou le mica, qui compose les roches.", "Le diamant en est un, fait de carbone pur."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 68
    },
    {
      "id": 5267,
      "roundAnswer": "SÉDIMENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SÉ"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "MENT"}
      ],
      "roundTips": "Ses couches successives permettent de lire l'histoire de la Terre.",
      "roundListIndices": ["Dépôt de sable, de boue ou de débris laissé par l'eau, le vent ou la glace.", "En se tassant, il finit par former des roches."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 68
    },
    {
      "id": 5268,
      "roundAnswer": "FAILLE",
      "roundRings": [{"displayOrder": 0, "syllab": "FAIL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Au figuré, c'est une faiblesse dans un raisonnement ou un système.",
      "roundListIndices": ["Cassure de l'écorce terrestre le long de laquelle les roches glissent.", "Celle de San Andreas traverse la Californie."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 68
    },
    {
      "id": 5269,
      "roundAnswer": "OBJECTIF",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OB"},
        {"displayOrder": 1, "syllab": "JEC"},
        {"displayOrder": 2, "syllab": "TIF"}
      ],
      "roundTips": "Sa longueur focale décide si l'image est large ou serrée.",
      "roundListIndices": ["Ensemble de lentilles à l'avant d'un appareil de prise de vue.", "Le « grand-angle » en est un."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 69
    },
    {
      "id": 5270,
      "roundAnswer": "NÉGATIF",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "TIF"}
      ],
      "roundTips": "William Henry Fox Talbot inventa vers 1840 le procédé qui permettait d'en tirer plusieurs épreuves.",
      "roundListIndices": ["Film où les clairs et les sombres de l'image sont inversés.", "On le tirait sur papier dans la chambre noire."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 69
    },
    {
      "id": 5271,
      "roundAnswer": "DIAPHRAGME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DIA"},
        {"displayOrder": 1, "syllab": "PHRAG"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Plus on le ferme, plus la zone nette de l'image est profonde.",
      "roundListIndices": ["Ouverture réglable qui laisse entrer plus ou moins de lumière dans l'appareil.", "Le même mot désigne le muscle qui sépare la poitrine du ventre."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 69
    },
    {
      "id": 5272,
      "roundAnswer": "GALOP",
      "roundRings": [{"displayOrder": 0, "syllab": "GA"}, {"displayOrder": 1, "syllab": "LOP"}],
      "roundTips": "Eadweard Muybridge prouva en 1878, par des photos en rafale, qu'à cette allure le cheval quitte parfois le sol des quatre pieds.",
      "roundListIndices": ["L'allure la plus rapide du cheval.", "Il vient après le pas et le trot."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 70
    },
    {
      "id": 5273,
      "roundAnswer": "ÉTRIER",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "TRIER"}],
      "roundTips": "Venu d'Asie, il n'est arrivé en Europe qu'au début du Moyen Âge.",
      "roundListIndices": ["Anneau de métal où le cavalier pose le pied.", "Il pend de chaque côté de la selle."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 70
    },
    {
      "id": 5274,
      "roundAnswer": "CRINIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CRI"},
        {"displayOrder": 1, "syllab": "NIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "On la tresse pour les concours de dressage.",
      "roundListIndices": ["Longs poils qui couvrent le cou du cheval.", "Le lion mâle en porte une aussi."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 70
    },
    {
      "id": 5275,
      "roundAnswer": "ÉCHELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CHEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le même mot désigne l'objet à barreaux qui sert à monter.",
      "roundListIndices": ["Rapport entre les distances sur la carte et sur le terrain.", "Au 1/25 000, un centimètre représente 250 mètres."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 71
    },
    {
      "id": 5276,
      "roundAnswer": "LÉGENDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LÉ"},
        {"displayOrder": 1, "syllab": "GEN"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Le mot vient du latin « legenda », ce qui doit être lu.",
      "roundListIndices": ["Encadré qui explique les signes et les couleurs d'une carte.", "C'est aussi un récit merveilleux transmis par la tradition."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 71
    },
    {
      "id": 5277,
      "roundAnswer": "PLANISPHÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PLA"},
        {"displayOrder": 1, "syllab": "NIS"},
        {"displayOrder": 2, "syllab": "PHÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Aucun ne peut conserver à la fois les formes et les surfaces des continents.",
      "roundListIndices": ["Carte qui représente le globe terrestre entier sur une surface plane.", "Celui de Mercator agrandit beaucoup le Groenland."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 71
    },
    {
      "id": 5278,
      "roundAnswer": "TERROIR",
      "roundRings": [{"displayOrder": 0, "syllab": "TER"}, {"displayOrder": 1, "syllab": "ROIR"}],
      "roundTips": "Le repas gastronomique des Français est inscrit au patrimoine immatériel de l'UNESCO depuis 2010.",
      "roundListIndices": ["Ensemble d'un sol, de son climat et d'un savoir-faire qui donnent son goût à un produit.", "Les appellations d'origine le protègent."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 72
    },
    {
      "id": 5279,
      "roundAnswer": "SOMMELIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SOM"},
        {"displayOrder": 1, "syllab": "ME"},
        {"displayOrder": 2, "syllab": "LIER"}
      ],
      "roundTips": "Au Moyen Âge, le mot désignait celui qui conduisait les bêtes de somme.",
      "roundListIndices": ["Spécialiste qui conseille les vins au restaurant.", "Il goûte dans une petite coupe d'argent, le taste-vin."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 72
    },
    {
      "id": 5280,
      "roundAnswer": "DÉGUSTATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DÉ"},
        {"displayOrder": 1, "syllab": "GUS"},
        {"displayOrder": 2, "syllab": "TA"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "Les professionnels recrachent le vin pour garder le palais clair.",
      "roundListIndices": ["Action de goûter avec attention pour juger d'un mets ou d'un vin.", "On y regarde, on y sent, puis on y goûte."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 72
    },
    {
      "id": 5281,
      "roundAnswer": "SATELLITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "TEL"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "La Lune est celui, naturel, de notre planète.",
      "roundListIndices": ["Engin placé en orbite autour de la Terre.", "Spoutnik fut le premier, en 1957."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 73
    },
    {
      "id": 5282,
      "roundAnswer": "LANCEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "LAN"}, {"displayOrder": 1, "syllab": "CEUR"}],
      "roundTips": "Ses étages se détachent un à un quand leur carburant est épuisé.",
      "roundListIndices": ["Fusée qui emporte une charge dans l'espace.", "Ariane en est un, qui décolle de Kourou."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 73
    },
    {
      "id": 5283,
      "roundAnswer": "CAPSULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAP"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Elle se protège de la chaleur du retour grâce à un bouclier qui brûle lentement.",
      "roundListIndices": ["Petit habitacle où voyagent les astronautes.", "Celle d'Apollo 11 revint se poser dans l'océan Pacifique."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 73
    },
    {
      "id": 5284,
      "roundAnswer": "LAGON",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "GON"}],
      "roundTips": "Le plus grand du monde entoure la Nouvelle-Calédonie et est inscrit à l'UNESCO.",
      "roundListIndices": ["Étendue d'eau calme enfermée par une barrière de corail.", "Celui de Bora-Bora est célèbre pour son bleu turquoise."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 74
    },
    {
      "id": 5285,
      "roundAnswer": "ATOLL",
      "roundRings": [{"displayOrder": 0, "syllab": "A"}, {"displayOrder": 1, "syllab": "TOLL"}],
      "roundTips": "Darwin expliqua sa formation par l'enfoncement lent d'une île volcanique entourée de récifs.",
      "roundListIndices": ["Anneau de corail posé sur un ancien volcan englouti.", "Mururoa, en Polynésie, en est un."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 74
    },
    {
      "id": 5286,
      "roundAnswer": "PIROGUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "RO"},
        {"displayOrder": 2, "syllab": "GUE"}
      ],
      "roundTips": "Les navigateurs polynésiens ont peuplé des îles éloignées de milliers de kilomètres à son bord.",
      "roundListIndices": ["Embarcation longue et étroite, souvent creusée dans un tronc.", "Dans le Pacifique, on lui ajoute un balancier pour qu'elle ne chavire pas."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 74
    },
    {
      "id": 5287,
      "roundAnswer": "ÉCUME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Au large, ses traînées blanches révèlent aux marins la force du vent.",
      "roundListIndices": ["Mousse blanche qui se forme sur les vagues.", "La déesse Aphrodite en serait née, selon les Grecs."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 74
    },
    {
      "id": 5288,
      "roundAnswer": "RÉCIF",
      "roundRings": [{"displayOrder": 0, "syllab": "RÉ"}, {"displayOrder": 1, "syllab": "CIF"}],
      "roundTips": "Le mot vient de l'arabe « rasif », la chaussée.",
      "roundListIndices": ["Rocher ou banc de corail à fleur d'eau, dangereux pour les navires.", "Les phares signalent les plus traîtres."],
      "answerGender": "m",
      "clueQuestionNumber": 5,
      "secretWordId": 74
    },
    {
      "id": 5289,
      "roundAnswer": "PLUME",
      "roundRings": [{"displayOrder": 0, "syllab": "PLU"}, {"displayOrder": 1, "syllab": "ME"}],
      "roundTips": "Les plumes métalliques, fabriquées en série au XIXe siècle, ont remplacé celles des oiseaux.",
      "roundListIndices": ["Ce qu'on trempait autrefois dans l'encrier pour écrire.", "Celles d'oie furent longtemps les plus employées."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 75
    },
    {
      "id": 5290,
      "roundAnswer": "ENCRE",
      "roundRings": [{"displayOrder": 0, "syllab": "EN"}, {"displayOrder": 1, "syllab": "CRE"}],
      "roundTips": "La seiche en projette un nuage pour échapper à ses prédateurs.",
      "roundListIndices": ["Liquide coloré qui sert à écrire ou à dessiner.", "Celle de Chine est faite de noir de fumée."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 75
    },
    {
      "id": 5291,
      "roundAnswer": "PARCHEMIN",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PAR"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "MIN"}
      ],
      "roundTips": "Le vélin, plus fin, était fait de peau de veau mort-né.",
      "roundListIndices": ["Peau d'animal préparée pour écrire, avant le papier.", "Son nom vient de la ville de Pergame, en Asie Mineure."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 75
    },
    {
      "id": 5292,
      "roundAnswer": "ARABESQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "BES"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "Le nom rappelle les décors des arts de l'Islam, qui évitent souvent de représenter des figures.",
      "roundListIndices": ["Ornement fait de lignes courbes entrelacées.", "En danse classique, c'est aussi une pose sur une jambe."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 75
    },
    {
      "id": 5293,
      "roundAnswer": "CISELURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CI"},
        {"displayOrder": 1, "syllab": "SE"},
        {"displayOrder": 2, "syllab": "LU"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Sa salière d'or pour François Ier est l'une des pièces les plus célèbres de l'art de la Renaissance.",
      "roundListIndices": ["Travail de décor fin fait au burin sur le métal.", "Benvenuto Cellini y excella à la Renaissance."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 76
    },
    {
      "id": 5294,
      "roundAnswer": "CREUSET",
      "roundRings": [{"displayOrder": 0, "syllab": "CREU"}, {"displayOrder": 1, "syllab": "SET"}],
      "roundTips": "On le fabrique en graphite ou en céramique réfractaire.",
      "roundListIndices": ["Récipient qui supporte de très hautes températures pour fondre les métaux.", "Au figuré, c'est un lieu où se mêlent des influences diverses."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 76
    },
    {
      "id": 5295,
      "roundAnswer": "POINÇON",
      "roundRings": [{"displayOrder": 0, "syllab": "POIN"}, {"displayOrder": 1, "syllab": "ÇON"}],
      "roundTips": "Le même mot désigne un outil pointu pour percer le cuir ou le bois.",
      "roundListIndices": ["Marque frappée sur un objet d'or ou d'argent pour garantir son titre.", "En France, la tête de Minerve marque l'argent massif."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 76
    },
    {
      "id": 5296,
      "roundAnswer": "FILIGRANE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FI"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Lire « en … », c'est deviner ce qui n'est pas dit.",
      "roundListIndices": ["Ouvrage fait de fins fils de métal soudés et ajourés.", "Le même mot désigne le dessin visible par transparence dans un billet."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 76
    },
    {
      "id": 5297,
      "roundAnswer": "HÉLICE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "HÉ"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Le même mot désigne la forme en spirale de la molécule d'ADN.",
      "roundListIndices": ["Pièce à pales qui tourne pour faire avancer un avion ou un bateau.", "Sa forme vient de la vis d'Archimède."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 77
    },
    {
      "id": 5298,
      "roundAnswer": "COCKPIT",
      "roundRings": [{"displayOrder": 0, "syllab": "COCK"}, {"displayOrder": 1, "syllab": "PIT"}],
      "roundTips": "Le mot anglais désignait à l'origine l'arène des combats de coqs.",
      "roundListIndices": ["Poste de pilotage d'un avion.", "On y trouve le manche, le palonnier et les instruments de vol."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 77
    },
    {
      "id": 5299,
      "roundAnswer": "HANGAR",
      "roundRings": [{"displayOrder": 0, "syllab": "HAN"}, {"displayOrder": 1, "syllab": "GAR"}],
      "roundTips": "Le mot viendrait du francique et désignait un abri près d'une maison.",
      "roundListIndices": ["Grand abri où l'on range et répare les avions.", "Celui des dirigeables d'Écausseville, dans la Manche, est l'un des derniers de son époque."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 77
    },
    {
      "id": 5300,
      "roundAnswer": "PLANEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "PLA"}, {"displayOrder": 1, "syllab": "NEUR"}],
      "roundTips": "Les meilleurs pilotes parcourent plus de mille kilomètres en une journée sans moteur.",
      "roundListIndices": ["Avion sans moteur qui vole grâce aux courants ascendants.", "Il est souvent remorqué par un autre appareil pour décoller."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 77
    },
    {
      "id": 5301,
      "roundAnswer": "SARMENT",
      "roundRings": [{"displayOrder": 0, "syllab": "SAR"}, {"displayOrder": 1, "syllab": "MENT"}],
      "roundTips": "On le taille chaque hiver pour limiter la récolte et gagner en qualité.",
      "roundListIndices": ["Jeune rameau de vigne qui porte les grappes.", "Sec, il fait un feu vif pour les grillades."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 78
    },
    {
      "id": 5302,
      "roundAnswer": "PRESSOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "PRES"}, {"displayOrder": 1, "syllab": "SOIR"}],
      "roundTips": "Les anciens, à vis de bois, pouvaient demander plusieurs hommes pour tourner la barre.",
      "roundListIndices": ["Machine qui écrase le raisin pour en tirer le jus.", "En Champagne, on l'utilise dès la cueillette pour garder le jus clair."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 78
    },
    {
      "id": 5303,
      "roundAnswer": "PHYLLOXÉRA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHYL"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "XÉ"},
        {"displayOrder": 3, "syllab": "RA"}
      ],
      "roundTips": "Il fit son apparition dans le Gard vers 1863.",
      "roundListIndices": ["Petit puceron venu d'Amérique qui ravagea le vignoble européen au XIXe siècle.", "On le vainquit en greffant les vignes sur des porte-greffes américains."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 78
    },
    {
      "id": 5304,
      "roundAnswer": "TONNELIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TON"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "LIER"}
      ],
      "roundTips": "Il travaille surtout le chêne, dont le bois donne au vin des arômes de vanille.",
      "roundListIndices": ["Artisan qui fabrique les fûts de bois.", "Il chauffe les douelles pour les cintrer."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 78
    },
    {
      "id": 5305,
      "roundAnswer": "MÉTIER",
      "roundRings": [{"displayOrder": 0, "syllab": "MÉ"}, {"displayOrder": 1, "syllab": "TIER"}],
      "roundTips": "« Vingt fois sur le … remettez votre ouvrage », conseillait Boileau.",
      "roundListIndices": ["Machine sur laquelle on tisse.", "Celui de Jacquard fut commandé par des cartes perforées."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 79
    },
    {
      "id": 5306,
      "roundAnswer": "BAYEUX",
      "roundRings": [{"displayOrder": 0, "syllab": "BA"}, {"displayOrder": 1, "syllab": "YEUX"}],
      "roundTips": "Longue d'environ 70 mètres, elle est brodée de laine sur une toile de lin.",
      "roundListIndices": ["Ville normande dont la célèbre broderie raconte la conquête de l'Angleterre.", "On l'appelle aussi la « tapisserie de la reine Mathilde »."],
      "clueQuestionNumber": 2,
      "secretWordId": 79
    },
    {
      "id": 5307,
      "roundAnswer": "LICORNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LI"},
        {"displayOrder": 1, "syllab": "COR"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Cinq d'entre elles représentent les cinq sens ; la sixième reste mystérieuse.",
      "roundListIndices": ["Animal fabuleux à une seule corne, héros de six tentures du musée de Cluny.", "Ces tentures s'appellent « La Dame à la … »."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 79
    },
    {
      "id": 5308,
      "roundAnswer": "AUBUSSON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AU"},
        {"displayOrder": 1, "syllab": "BUS"},
        {"displayOrder": 2, "syllab": "SON"}
      ],
      "roundTips": "Le peintre Jean Lurçat y relança la tapisserie au XXe siècle.",
      "roundListIndices": ["Ville de la Creuse célèbre pour ses manufactures de tapis et de tentures.", "Son savoir-faire est inscrit au patrimoine immatériel de l'UNESCO depuis 2009."],
      "clueQuestionNumber": 4,
      "secretWordId": 79
    },
    {
      "id": 5309,
      "roundAnswer": "STRATIGRAPHIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STRA"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "GRA"},
        {"displayOrder": 3, "syllab": "PHIE"}
      ],
      "roundTips": "Elle a été empruntée à la géologie par les archéologues du XIXe siècle.",
      "roundListIndices": ["Étude de la succession des couches du sol pour dater les vestiges.", "Plus une couche est profonde, plus elle est en principe ancienne."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 80
    },
    {
      "id": 5310,
      "roundAnswer": "TESSON",
      "roundRings": [{"displayOrder": 0, "syllab": "TES"}, {"displayOrder": 1, "syllab": "SON"}],
      "roundTips": "À Athènes, on gravait sur l'un d'eux le nom de celui qu'on voulait exiler.",
      "roundListIndices": ["Fragment de poterie cassée.", "Les archéologues en retrouvent par milliers sur les sites antiques."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 80
    },
    {
      "id": 5311,
      "roundAnswer": "AMPHORE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AM"},
        {"displayOrder": 1, "syllab": "PHO"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Sa pointe, au fond, permettait de la planter dans le sable ou de la caler dans la cale.",
      "roundListIndices": ["Grand vase à deux anses qui transportait le vin et l'huile.", "Les épaves romaines en livrent des cargaisons entières."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 80
    },
    {
      "id": 5312,
      "roundAnswer": "NÉCROPOLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NÉ"},
        {"displayOrder": 1, "syllab": "CRO"},
        {"displayOrder": 2, "syllab": "PO"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Son nom grec signifie « la ville des morts ».",
      "roundListIndices": ["Vaste ensemble de tombes antiques.", "Celle de Saqqarah abrite la pyramide à degrés de Djéser."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 80
    },
    {
      "id": 5313,
      "roundAnswer": "SILEX",
      "roundRings": [{"displayOrder": 0, "syllab": "SI"}, {"displayOrder": 1, "syllab": "LEX"}],
      "roundTips": "Les hommes du Paléolithique en faisaient des bifaces, des racloirs et des pointes de flèches.",
      "roundListIndices": ["Pierre très dure que l'on taillait en éclats tranchants.", "Frappé contre une pierre de fer, il donne des étincelles."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 81
    },
    {
      "id": 5314,
      "roundAnswer": "BIFACE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "FA"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Jacques Boucher de Perthes en trouva dans la Somme et défendit leur ancienneté.",
      "roundListIndices": ["Outil de pierre taillé sur ses deux côtés, en forme d'amande.", "Il est associé à l'Homo erectus et à ses descendants."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 81
    },
    {
      "id": 5315,
      "roundAnswer": "PROPULSEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "PUL"},
        {"displayOrder": 2, "syllab": "SEUR"}
      ],
      "roundTips": "Il fut inventé au Paléolithique supérieur, bien avant l'arc.",
      "roundListIndices": ["Baguette qui prolonge le bras pour lancer une sagaie plus loin.", "Certains, sculptés dans du bois de renne, représentent des animaux."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 81
    },
    {
      "id": 5316,
      "roundAnswer": "DOLMEN",
      "roundRings": [{"displayOrder": 0, "syllab": "DOL"}, {"displayOrder": 1, "syllab": "MEN"}],
      "roundTips": "C'était une sépulture collective, souvent recouverte autrefois d'un tertre de terre.",
      "roundListIndices": ["Monument fait d'une grande dalle posée sur des pierres dressées.", "Son nom breton signifie « table de pierre »."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 81
    },
    {
      "id": 5317,
      "roundAnswer": "GOUFFRE",
      "roundRings": [{"displayOrder": 0, "syllab": "GOUF"}, {"displayOrder": 1, "syllab": "FRE"}],
      "roundTips": "Le spéléologue Édouard-Alfred Martel l'explora en 1889.",
      "roundListIndices": ["Trou profond qui s'ouvre dans le sol calcaire.", "Celui de Padirac, dans le Lot, cache une rivière souterraine."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 82
    },
    {
      "id": 5318,
      "roundAnswer": "STALAGMITE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "STA"},
        {"displayOrder": 1, "syllab": "LAG"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Quand elle rejoint sa sœur du plafond, elle forme un pilier.",
      "roundListIndices": ["Colonne calcaire qui monte du sol d'une grotte.", "Elle grandit très lentement, souvent d'un centimètre par siècle environ."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 82
    },
    {
      "id": 5319,
      "roundAnswer": "LAMPE",
      "roundRings": [{"displayOrder": 0, "syllab": "LAM"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "Les mineurs, eux, se méfiaient du grisou, qui explose au contact d'une flamme.",
      "roundListIndices": ["Ce que le spéléologue porte sur son casque pour voir dans le noir.", "Les anciennes brûlaient de l'acétylène."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 82
    },
    {
      "id": 5320,
      "roundAnswer": "GALERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Dans un théâtre, c'est aussi le balcon le plus haut, le « poulailler ».",
      "roundListIndices": ["Long couloir souterrain d'une grotte ou d'une mine.", "C'est aussi un lieu où l'on expose des tableaux."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 82
    },
    {
      "id": 5321,
      "roundAnswer": "MARQUETERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "TE"},
        {"displayOrder": 3, "syllab": "RIE"}
      ],
      "roundTips": "Les ébénistes de Louis XV en couvraient les commodes de bouquets de fleurs.",
      "roundListIndices": ["Décor fait de fines lamelles de bois de couleurs différentes assemblées.", "André-Charles Boulle y mêlait l'écaille et le cuivre."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 83
    },
    {
      "id": 5322,
      "roundAnswer": "VERNIS",
      "roundRings": [{"displayOrder": 0, "syllab": "VER"}, {"displayOrder": 1, "syllab": "NIS"}],
      "roundTips": "Les frères Martin mirent au point au XVIIIe siècle un vernis qui imitait la laque d'Asie.",
      "roundListIndices": ["Liquide qui, en séchant, protège et fait briller le bois.", "Celui « au tampon » se passe avec un chiffon en boule."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 83
    },
    {
      "id": 5323,
      "roundAnswer": "RABOT",
      "roundRings": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "BOT"}],
      "roundTips": "Les Romains en utilisaient déjà, à lame de fer.",
      "roundListIndices": ["Outil à lame qui aplanit le bois en enlevant des copeaux.", "On le pousse dans le sens du fil du bois."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 83
    },
    {
      "id": 5324,
      "roundAnswer": "CHEVILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "VIL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Être « en … avec quelqu'un », c'est être son complice.",
      "roundListIndices": ["Petite tige de bois qui assemble deux pièces sans clou.", "C'est aussi l'articulation entre la jambe et le pied."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 83
    },
    {
      "id": 5325,
      "roundAnswer": "GRAVITATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GRA"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "TA"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "Elle est de loin la plus faible des forces connues, mais elle agit à des distances immenses.",
      "roundListIndices": ["Force qui attire les corps les uns vers les autres.", "Newton en donna la loi en 1687."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 84
    },
    {
      "id": 5326,
      "roundAnswer": "PHOTOSPHÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHO"},
        {"displayOrder": 1, "syllab": "TOS"},
        {"displayOrder": 2, "syllab": "PHÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Les taches solaires y apparaissent plus sombres car elles sont plus froides.",
      "roundListIndices": ["Surface visible du Soleil, d'où sort sa lumière.", "Sa température avoisine 5 500 °C."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 84
    },
    {
      "id": 5327,
      "roundAnswer": "SPECTRE",
      "roundRings": [{"displayOrder": 0, "syllab": "SPEC"}, {"displayOrder": 1, "syllab": "TRE"}],
      "roundTips": "Ses raies sombres ont révélé de quoi les étoiles sont faites.",
      "roundListIndices": ["Bande des couleurs obtenue en décomposant la lumière.", "Un prisme ou un arc-en-ciel le dévoile."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 84
    },
    {
      "id": 5328,
      "roundAnswer": "COSMOS",
      "roundRings": [{"displayOrder": 0, "syllab": "COS"}, {"displayOrder": 1, "syllab": "MOS"}],
      "roundTips": "Pour les Grecs, le mot signifiait aussi l'ordre et la parure.",
      "roundListIndices": ["L'univers entier, vu comme un tout ordonné.", "Les Russes appellent leurs astronautes d'après lui."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 84
    },
    {
      "id": 5329,
      "roundAnswer": "MAMMIFÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAM"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "FÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "L'ornithorynque en est un, bien qu'il ponde des œufs.",
      "roundListIndices": ["Animal à sang chaud dont les femelles allaitent leurs petits.", "La baleine bleue en est le plus grand."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 85
    },
    {
      "id": 5330,
      "roundAnswer": "VERTÉBRÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VER"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "BRÉ"}
      ],
      "roundTips": "Ils ne représentent qu'une petite part des espèces animales connues, moins de 5 %.",
      "roundListIndices": ["Animal qui possède une colonne faite d'os articulés.", "Les poissons, les oiseaux et les reptiles en font partie."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 85
    },
    {
      "id": 5331,
      "roundAnswer": "MARSUPIAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MAR"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "PIAL"}
      ],
      "roundTips": "L'opossum en est un qui vit en Amérique.",
      "roundListIndices": ["Mammifère dont les petits achèvent leur croissance dans une poche ventrale.", "Le koala et le kangourou en sont."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 85
    },
    {
      "id": 5332,
      "roundAnswer": "PRÉDATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRÉ"},
        {"displayOrder": 1, "syllab": "DA"},
        {"displayOrder": 2, "syllab": "TEUR"}
      ],
      "roundTips": "En éliminant les proies malades, il aide à garder les populations en bonne santé.",
      "roundListIndices": ["Animal qui chasse et mange d'autres animaux.", "Le loup et le requin en sont."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 85
    },
    {
      "id": 5333,
      "roundAnswer": "AFFLUENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AF"},
        {"displayOrder": 1, "syllab": "FLU"},
        {"displayOrder": 2, "syllab": "ENT"}
      ],
      "roundTips": "Le Rio Negro, l'un de ceux de l'Amazone, est aussi l'une des plus grandes rivières du monde.",
      "roundListIndices": ["Cours d'eau qui se jette dans un autre.", "L'Oise en est un de la Seine."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 86
    },
    {
      "id": 5334,
      "roundAnswer": "MÉANDRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MÉ"},
        {"displayOrder": 1, "syllab": "AN"},
        {"displayOrder": 2, "syllab": "DRE"}
      ],
      "roundTips": "Quand la rivière en coupe un, il devient un bras mort.",
      "roundListIndices": ["Courbe que décrit une rivière dans une plaine.", "Son nom vient d'un fleuve sinueux d'Asie Mineure."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 86
    },
    {
      "id": 5335,
      "roundAnswer": "NAPPE",
      "roundRings": [{"displayOrder": 0, "syllab": "NAP"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "Certaines, dites fossiles, se sont remplies il y a des milliers d'années sous le Sahara.",
      "roundListIndices": ["Eau souterraine qui imbibe les roches et alimente les puits.", "La phréatique est la plus proche de la surface."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 86
    },
    {
      "id": 5336,
      "roundAnswer": "BASSIN",
      "roundRings": [{"displayOrder": 0, "syllab": "BAS"}, {"displayOrder": 1, "syllab": "SIN"}],
      "roundTips": "Le même mot désigne la ceinture d'os qui relie les jambes au tronc.",
      "roundListIndices": ["Territoire dont toutes les eaux rejoignent un même fleuve.", "Celui de l'Amazone est le plus vaste du monde."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 86
    },
    {
      "id": 5337,
      "roundAnswer": "FONDERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FON"},
        {"displayOrder": 1, "syllab": "DE"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Le Creusot, en Saône-et-Loire, fut l'un des grands centres français de ce travail.",
      "roundListIndices": ["Usine où l'on coule le métal liquide dans des moules.", "Les cloches y naissent aussi."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 87
    },
    {
      "id": 5338,
      "roundAnswer": "MINERAI",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MI"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "RAI"}
      ],
      "roundTips": "L'hématite en est un, rouge comme le sang.",
      "roundListIndices": ["Roche dont on extrait un métal.", "La Lorraine en exploitait un, pauvre en fer mais abondant."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 87
    },
    {
      "id": 5339,
      "roundAnswer": "LINGOT",
      "roundRings": [{"displayOrder": 0, "syllab": "LIN"}, {"displayOrder": 1, "syllab": "GOT"}],
      "roundTips": "Le mot vient peut-être de l'anglais « ingot ».",
      "roundListIndices": ["Bloc de métal coulé dans un moule.", "Ceux d'or des banques centrales pèsent environ douze kilos."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 87
    },
    {
      "id": 5340,
      "roundAnswer": "ACIER",
      "roundRings": [{"displayOrder": 0, "syllab": "A"}, {"displayOrder": 1, "syllab": "CIER"}],
      "roundTips": "Inoxydable, il contient aussi du chrome.",
      "roundListIndices": ["Alliage de fer et d'un peu de carbone.", "Le procédé Bessemer permit d'en produire en masse dès 1856."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 87
    },
    {
      "id": 5341,
      "roundAnswer": "MONUMENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MO"},
        {"displayOrder": 1, "syllab": "NU"},
        {"displayOrder": 2, "syllab": "MENT"}
      ],
      "roundTips": "Le mot vient du latin « monere », faire souvenir.",
      "roundListIndices": ["Construction remarquable par son histoire ou sa beauté.", "Prosper Mérimée fut l'un des premiers inspecteurs de ceux dits historiques."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 88
    },
    {
      "id": 5342,
      "roundAnswer": "RESTAURATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RES"},
        {"displayOrder": 1, "syllab": "TAU"},
        {"displayOrder": 2, "syllab": "RA"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "C'est aussi le nom du régime qui suivit Napoléon, avec Louis XVIII.",
      "roundListIndices": ["Travail qui remet en état un édifice ou une œuvre ancienne.", "Celle de Notre-Dame de Paris a duré cinq ans après l'incendie de 2019."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 88
    },
    {
      "id": 5343,
      "roundAnswer": "CLASSEMENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLAS"},
        {"displayOrder": 1, "syllab": "SE"},
        {"displayOrder": 2, "syllab": "MENT"}
      ],
      "roundTips": "La France compte plus de cinquante sites sur cette liste.",
      "roundListIndices": ["Décision qui protège officiellement un bâtiment ou un site.", "L'UNESCO publie une liste de ceux du patrimoine mondial."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 88
    },
    {
      "id": 5344,
      "roundAnswer": "VESTIBULE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VES"},
        {"displayOrder": 1, "syllab": "TI"},
        {"displayOrder": 2, "syllab": "BU"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Dans les maisons romaines, il précédait l'atrium.",
      "roundListIndices": ["Pièce d'entrée d'un grand bâtiment.", "Dans l'oreille interne, c'est l'organe de l'équilibre."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 88
    },
    {
      "id": 5345,
      "roundAnswer": "NYMPHÉAS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "NYM"},
        {"displayOrder": 1, "syllab": "PHÉ"},
        {"displayOrder": 2, "syllab": "AS"}
      ],
      "roundTips": "Monet les offrit à l'État au lendemain de l'armistice de 1918.",
      "roundListIndices": ["Fleurs aquatiques que Monet peignit dans son bassin de Giverny.", "Ses grands panneaux sont exposés au musée de l'Orangerie."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 89
    },
    {
      "id": 5346,
      "roundAnswer": "PASTEL",
      "roundRings": [{"displayOrder": 0, "syllab": "PAS"}, {"displayOrder": 1, "syllab": "TEL"}],
      "roundTips": "C'était aussi une plante tinctoriale qui fit la richesse de Toulouse au XVIe siècle.",
      "roundListIndices": ["Bâtonnet de pigment en poudre compressée avec lequel on dessine.", "Degas l'utilisa beaucoup pour ses danseuses."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 89
    },
    {
      "id": 5347,
      "roundAnswer": "LUMINOSITÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LU"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "NO"},
        {"displayOrder": 3, "syllab": "SI"},
        {"displayOrder": 4, "syllab": "TÉ"}
      ],
      "roundTips": "Les tubes de peinture en métal, inventés en 1841, leur permirent de peindre dehors.",
      "roundListIndices": ["Qualité d'une toile claire, pleine de lumière.", "Les peintres de ce mouvement travaillaient en plein air pour la saisir."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 89
    },
    {
      "id": 5348,
      "roundAnswer": "TOUCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "TOU"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "C'est aussi chaque levier du clavier d'un piano.",
      "roundListIndices": ["Manière dont le peintre pose la couleur sur la toile, d'un coup de pinceau.", "Chez ces peintres, elle est souvent rapide et fragmentée."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 89
    },
    {
      "id": 5349,
      "roundAnswer": "MARÉE",
      "roundRings": [{"displayOrder": 0, "syllab": "MA"}, {"displayOrder": 1, "syllab": "RÉE"}],
      "roundTips": "Dans la baie du Mont-Saint-Michel, l'écart entre haute et basse mer dépasse parfois 14 mètres.",
      "roundListIndices": ["Montée et descente régulière du niveau de la mer.", "Elle est due à l'attraction de la Lune et du Soleil."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 90
    },
    {
      "id": 5350,
      "roundAnswer": "ABYSSES",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "BYS"},
        {"displayOrder": 2, "syllab": "SES"}
      ],
      "roundTips": "Des animaux y fabriquent leur propre lumière, comme la baudroie abyssale.",
      "roundListIndices": ["Grandes profondeurs de l'océan, plongées dans le noir.", "La fosse des Mariannes y descend à près de 11 000 mètres."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 90
    },
    {
      "id": 5351,
      "roundAnswer": "SALINITÉ",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NI"},
        {"displayOrder": 3, "syllab": "TÉ"}
      ],
      "roundTips": "La mer Morte, dix fois plus salée que l'océan, porte les baigneurs sans effort.",
      "roundListIndices": ["Quantité de sel dissous dans l'eau de mer.", "Elle est en moyenne de 35 grammes par litre."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 90
    },
    {
      "id": 5352,
      "roundAnswer": "BATHYSCAPHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "THYS"},
        {"displayOrder": 2, "syllab": "CA"},
        {"displayOrder": 3, "syllab": "PHE"}
      ],
      "roundTips": "Auguste Piccard l'inventa en s'inspirant de son ballon stratosphérique.",
      "roundListIndices": ["Engin de plongée conçu pour descendre dans les grandes profondeurs.", "Le « Trieste » atteignit le fond de la fosse des Mariannes en 1960."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 90
    },
    {
      "id": 5353,
      "roundAnswer": "MORSE",
      "roundRings": [{"displayOrder": 0, "syllab": "MOR"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Son inventeur, Samuel Morse, était aussi peintre de portraits.",
      "roundListIndices": ["Code fait de points et de traits qui transmet des lettres par signaux.", "Le signal de détresse SOS y tient en trois brèves, trois longues, trois brèves."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 91
    },
    {
      "id": 5354,
      "roundAnswer": "CHAPPE",
      "roundRings": [{"displayOrder": 0, "syllab": "CHAP"}, {"displayOrder": 1, "syllab": "PE"}],
      "roundTips": "La première ligne reliait Paris à Lille et annonça la reprise du Quesnoy.",
      "roundListIndices": ["Nom de l'inventeur du télégraphe optique à bras articulés, en 1794.", "Ses tours relayaient les messages de colline en colline."],
      "clueQuestionNumber": 2,
      "secretWordId": 91
    },
    {
      "id": 5355,
      "roundAnswer": "CÂBLE",
      "roundRings": [{"displayOrder": 0, "syllab": "CÂ"}, {"displayOrder": 1, "syllab": "BLE"}],
      "roundTips": "Aujourd'hui, la plupart des échanges d'Internet entre continents passent par eux.",
      "roundListIndices": ["Long fil protégé posé au fond de la mer pour relier les continents.", "Le premier transatlantique fonctionna quelques semaines en 1858."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 91
    },
    {
      "id": 5356,
      "roundAnswer": "DÉPÊCHE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DÉ"},
        {"displayOrder": 1, "syllab": "PÊ"},
        {"displayOrder": 2, "syllab": "CHE"}
      ],
      "roundTips": "L'Agence France-Presse en diffuse plusieurs milliers par jour.",
      "roundListIndices": ["Court message transmis rapidement, notamment par une agence de presse.", "Celle d'Ems, en 1870, poussa la France à déclarer la guerre à la Prusse."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 91
    },
    {
      "id": 5357,
      "roundAnswer": "ALAMBIC",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "LAM"},
        {"displayOrder": 2, "syllab": "BIC"}
      ],
      "roundTips": "Les bouilleurs de cru l'utilisent pour faire l'eau-de-vie de leurs fruits.",
      "roundListIndices": ["Appareil qui sert à distiller.", "Son nom vient de l'arabe « al-anbiq »."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 92
    },
    {
      "id": 5358,
      "roundAnswer": "ÉLIXIR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "XIR"}
      ],
      "roundTips": "Le mot vient de l'arabe « al-iksir », une poudre qui devait changer les métaux en or.",
      "roundListIndices": ["Breuvage magique censé guérir ou rendre immortel.", "Les alchimistes cherchaient celui de longue vie."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 92
    },
    {
      "id": 5359,
      "roundAnswer": "CORNUE",
      "roundRings": [{"displayOrder": 0, "syllab": "COR"}, {"displayOrder": 1, "syllab": "NUE"}],
      "roundTips": "Les chimistes l'ont utilisée jusqu'au XIXe siècle pour recueillir les vapeurs.",
      "roundListIndices": ["Récipient de verre au col long et recourbé, pour distiller.", "Elle ressemble un peu à une poire dont la queue serait pliée."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 92
    },
    {
      "id": 5360,
      "roundAnswer": "PHILOSOPHALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PHI"},
        {"displayOrder": 1, "syllab": "LO"},
        {"displayOrder": 2, "syllab": "SO"},
        {"displayOrder": 3, "syllab": "PHA"},
        {"displayOrder": 4, "syllab": "LE"}
      ],
      "roundTips": "Harry Potter en cherche une dans le premier tome de ses aventures.",
      "roundListIndices": ["Adjectif de la pierre qui devait changer le plomb en or.", "Nicolas Flamel, selon la légende, l'aurait trouvée."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 92
    },
    {
      "id": 5361,
      "roundAnswer": "ÉCHIQUIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CHI"},
        {"displayOrder": 2, "syllab": "QUIER"}
      ],
      "roundTips": "Une légende indienne raconte qu'un grain de riz doublé sur chaque case ruinerait un royaume.",
      "roundListIndices": ["Plateau de soixante-quatre cases noires et blanches.", "On le place avec une case blanche dans le coin à droite de chaque joueur."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 93
    },
    {
      "id": 5362,
      "roundAnswer": "ROQUE",
      "roundRings": [{"displayOrder": 0, "syllab": "RO"}, {"displayOrder": 1, "syllab": "QUE"}],
      "roundTips": "Le petit se fait du côté du roi, le grand du côté de la dame.",
      "roundListIndices": ["Coup spécial où le roi et une tour bougent en même temps.", "Il n'est permis que si ni l'un ni l'autre n'a encore bougé."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 93
    },
    {
      "id": 5363,
      "roundAnswer": "PION",
      "roundRings": [{"displayOrder": 0, "syllab": "PI"}, {"displayOrder": 1, "syllab": "ON"}],
      "roundTips": "Au premier coup, il a le droit d'avancer de deux cases.",
      "roundListIndices": ["La plus petite pièce du jeu, qui avance d'une case à la fois.", "Arrivé au bout, il peut devenir une dame."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 93
    },
    {
      "id": 5364,
      "roundAnswer": "GAMBIT",
      "roundRings": [{"displayOrder": 0, "syllab": "GAM"}, {"displayOrder": 1, "syllab": "BIT"}],
      "roundTips": "Le mot vient de l'italien « gambetto », le croc-en-jambe.",
      "roundListIndices": ["Ouverture où l'on sacrifie un pion pour prendre l'avantage.", "Une série télévisée de 2020 en porte le nom, avec une jeune prodige."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 93
    },
    {
      "id": 5365,
      "roundAnswer": "ANTENNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AN"},
        {"displayOrder": 1, "syllab": "TEN"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "La tour Eiffel porte les émetteurs de télévision de la région parisienne.",
      "roundListIndices": ["Tige ou râteau qui capte les ondes sur le toit.", "Être à l'…, c'est passer en direct."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 94
    },
    {
      "id": 5366,
      "roundAnswer": "SPEAKERINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SPEA"},
        {"displayOrder": 1, "syllab": "KE"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Le mot a été fabriqué en France à partir de l'anglais, qui ne l'emploie pas.",
      "roundListIndices": ["Femme qui annonçait les programmes entre les émissions.", "Ce métier a disparu des chaînes françaises dans les années 1990."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 94
    },
    {
      "id": 5367,
      "roundAnswer": "FEUILLETON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FEUIL"},
        {"displayOrder": 1, "syllab": "LE"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "Eugène Sue fit ainsi grimper les ventes du « Journal des débats ».",
      "roundListIndices": ["Histoire racontée en épisodes, à suivre de jour en jour.", "Au XIXe siècle, les journaux publiaient ainsi « Les Mystères de Paris »."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 94
    },
    {
      "id": 5368,
      "roundAnswer": "ÉCRAN",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "CRAN"}],
      "roundTips": "Longtemps, ce fut celui d'un tube cathodique, bombé et très profond.",
      "roundListIndices": ["Surface où s'affichent les images.", "Le « petit » désigne la télévision, le « grand » le cinéma."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 94
    },
    {
      "id": 5369,
      "roundAnswer": "PÉTALE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Leurs couleurs et leurs parfums attirent les insectes pollinisateurs.",
      "roundListIndices": ["Chacune des pièces colorées qui forment la corolle d'une fleur.", "On les effeuille en disant « il m'aime, un peu, beaucoup »."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 95
    },
    {
      "id": 5370,
      "roundAnswer": "ÉTAMINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "MI"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Le même mot désigne une étoffe légère et ajourée qui sert à filtrer.",
      "roundListIndices": ["Organe mâle de la fleur, qui porte le pollen.", "Celles du safran ne sont pas celles que l'on récolte : ce sont les stigmates."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 95
    },
    {
      "id": 5371,
      "roundAnswer": "HERBIER",
      "roundRings": [{"displayOrder": 0, "syllab": "HER"}, {"displayOrder": 1, "syllab": "BIER"}],
      "roundTips": "Celui du Muséum national d'histoire naturelle compte environ huit millions de spécimens.",
      "roundListIndices": ["Collection de plantes séchées et pressées entre des feuilles de papier.", "Jean-Jacques Rousseau en composa plusieurs."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 95
    },
    {
      "id": 5372,
      "roundAnswer": "GERMINATION",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GER"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "TION"}
      ],
      "roundTips": "Des graines de palmier dattier vieilles de deux mille ans ont pu y parvenir.",
      "roundListIndices": ["Moment où la graine se réveille et commence à pousser.", "Il lui faut de l'eau, de l'air et une bonne température."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 95
    },
    {
      "id": 5373,
      "roundAnswer": "LAVE",
      "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "VE"}],
      "roundTips": "En refroidissant vite dans la mer, elle forme des coussins arrondis.",
      "roundListIndices": ["Roche fondue qui s'écoule d'un volcan.", "Elle peut dépasser 1 100 °C."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 96
    },
    {
      "id": 5374,
      "roundAnswer": "CHEMINÉE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHE"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "NÉE"}
      ],
      "roundTips": "Les fées de Cappadoce sont aussi appelées « cheminées de fées ».",
      "roundListIndices": ["Conduit par lequel le magma monte jusqu'au cratère.", "Le même mot désigne le foyer où l'on fait du feu dans une maison."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 96
    },
    {
      "id": 5375,
      "roundAnswer": "FUMEROLLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FU"},
        {"displayOrder": 1, "syllab": "ME"},
        {"displayOrder": 2, "syllab": "ROL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Le volcan de la Solfatare, près de Naples, en est couvert.",
      "roundListIndices": ["Émission de gaz et de vapeur qui s'échappe du sol d'un volcan.", "Elle dépose parfois des cristaux jaunes de soufre."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 96
    },
    {
      "id": 5376,
      "roundAnswer": "PONCE",
      "roundRings": [{"displayOrder": 0, "syllab": "PON"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Après l'éruption du Krakatoa en 1883, des radeaux de cette roche dérivèrent pendant des mois.",
      "roundListIndices": ["Roche volcanique si légère et si pleine de trous qu'elle flotte.", "On s'en sert pour adoucir la peau des pieds."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 96
    },
    {
      "id": 5377,
      "roundAnswer": "TAZIEFF",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "ZIEFF"}],
      "roundTips": "Il fut secrétaire d'État chargé des Risques naturels dans les années 1980.",
      "roundListIndices": ["Volcanologue célèbre pour ses films au bord des cratères en éruption.", "Son prénom était Haroun."],
      "clueQuestionNumber": 5,
      "secretWordId": 96
    },
    {
      "id": 5378,
      "roundAnswer": "AMIRAL",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "MI"},
        {"displayOrder": 2, "syllab": "RAL"}
      ],
      "roundTips": "Le mot vient de l'arabe « amir al-bahr », le chef de la mer.",
      "roundListIndices": ["Officier qui commande une flotte.", "Nelson en était un, vainqueur à Trafalgar."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 97
    },
    {
      "id": 5379,
      "roundAnswer": "FRÉGATE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FRÉ"},
        {"displayOrder": 1, "syllab": "GA"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Une réplique de ce navire, construite à Rochefort, traversa l'Atlantique en 2015.",
      "roundListIndices": ["Navire de guerre rapide, à l'origine à voiles.", "L'« Hermione » de La Fayette en était une."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 97
    },
    {
      "id": 5380,
      "roundAnswer": "MOUSSE",
      "roundRings": [{"displayOrder": 0, "syllab": "MOUS"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "Il commençait parfois à dix ou douze ans sur les bateaux de pêche.",
      "roundListIndices": ["Jeune garçon embarqué pour apprendre le métier de marin.", "Dans la chanson « Il était un petit navire », c'est lui que le sort désigne."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 97
    },
    {
      "id": 5381,
      "roundAnswer": "HUNIER",
      "roundRings": [{"displayOrder": 0, "syllab": "HU"}, {"displayOrder": 1, "syllab": "NIER"}],
      "roundTips": "Dans les tempêtes, c'est souvent la dernière que l'on garde pour tenir le cap.",
      "roundListIndices": ["Voile carrée placée au-dessus de la grand-voile.", "Elle se trouve au niveau de la hune, la plateforme du mât."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 97
    },
    {
      "id": 5382,
      "roundAnswer": "MERMOZ",
      "roundRings": [{"displayOrder": 0, "syllab": "MER"}, {"displayOrder": 1, "syllab": "MOZ"}],
      "roundTips": "Son dernier message radio fut : « Coupons moteur arrière droit ».",
      "roundListIndices": ["Pilote surnommé « l'Archange », disparu dans l'Atlantique Sud en 1936.", "Il fut le premier à traverser cet océan en hydravion pour porter le courrier, en 1930."],
      "clueQuestionNumber": 1,
      "secretWordId": 98
    },
    {
      "id": 5383,
      "roundAnswer": "GUILLAUMET",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUIL"},
        {"displayOrder": 1, "syllab": "LAU"},
        {"displayOrder": 2, "syllab": "MET"}
      ],
      "roundTips": "Son ami Saint-Exupéry raconta son aventure dans « Terre des hommes ».",
      "roundListIndices": ["Pilote qui survécut à une semaine de marche dans les Andes après un accident en 1930.", "Il aurait dit : « Ce que j'ai fait, je te le jure, jamais aucune bête ne l'aurait fait. »"],
      "clueQuestionNumber": 2,
      "secretWordId": 98
    },
    {
      "id": 5384,
      "roundAnswer": "COURRIER",
      "roundRings": [{"displayOrder": 0, "syllab": "COUR"}, {"displayOrder": 1, "syllab": "RIER"}],
      "roundTips": "« Courrier sud » fut le premier roman de Saint-Exupéry, en 1929.",
      "roundListIndices": ["Lettres et paquets que transportaient les avions de la ligne.", "Il allait de Toulouse à Dakar, puis jusqu'en Amérique du Sud."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 98
    },
    {
      "id": 5385,
      "roundAnswer": "LATÉCOÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "LA"},
        {"displayOrder": 1, "syllab": "TÉ"},
        {"displayOrder": 2, "syllab": "CO"},
        {"displayOrder": 3, "syllab": "ÈRE"}
      ],
      "roundTips": "Il aurait dit : « J'ai refait tous les calculs, notre idée est irréalisable. Il ne nous reste qu'une chose à faire : la réaliser. »",
      "roundListIndices": ["Industriel toulousain qui fonda les lignes aériennes vers l'Afrique, en 1918.", "Son prénom était Pierre-Georges."],
      "clueQuestionNumber": 4,
      "secretWordId": 98
    },
    {
      "id": 5386,
      "roundAnswer": "OGIVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "O"},
        {"displayOrder": 1, "syllab": "GI"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Le même mot désigne la pointe d'un obus ou d'une fusée.",
      "roundListIndices": ["Arc brisé et nervure croisée qui soutiennent les voûtes des cathédrales.", "Leur croisement répartit le poids de la voûte vers les piliers."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 99
    },
    {
      "id": 5387,
      "roundAnswer": "FLÈCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "FLÈ"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "Reconstruite à l'identique, elle a retrouvé sa place en 2023.",
      "roundListIndices": ["Pointe élancée qui surmonte le toit d'une église.", "Celle de Notre-Dame de Paris, dessinée par Viollet-le-Duc, s'effondra en 2019."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 99
    },
    {
      "id": 5388,
      "roundAnswer": "PINACLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PI"},
        {"displayOrder": 1, "syllab": "NA"},
        {"displayOrder": 2, "syllab": "CLE"}
      ],
      "roundTips": "Son poids aide à ramener vers le bas la poussée des voûtes.",
      "roundListIndices": ["Petit clocheton pointu qui alourdit un contrefort.", "Porter quelqu'un au …, c'est le couvrir d'éloges."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 99
    },
    {
      "id": 5389,
      "roundAnswer": "TRIFORIUM",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRI"},
        {"displayOrder": 1, "syllab": "FO"},
        {"displayOrder": 2, "syllab": "RI"},
        {"displayOrder": 3, "syllab": "UM"}
      ],
      "roundTips": "Au XIIIe siècle, il fut parfois vitré pour laisser passer plus de lumière.",
      "roundListIndices": ["Galerie étroite qui court au-dessus des grandes arcades d'une nef.", "Il s'ouvre sur la nef par une série de petites baies."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 99
    },
    {
      "id": 5390,
      "roundAnswer": "SÉCATEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SÉ"},
        {"displayOrder": 1, "syllab": "CA"},
        {"displayOrder": 2, "syllab": "TEUR"}
      ],
      "roundTips": "Il aurait été inventé au début du XIXe siècle par le marquis Bertrand de Moleville.",
      "roundListIndices": ["Gros ciseaux qui servent à tailler les branches.", "Le rosiériste ne s'en sépare jamais."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 100
    },
    {
      "id": 5391,
      "roundAnswer": "BINETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BI"},
        {"displayOrder": 1, "syllab": "NET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Familièrement, le mot désigne aussi un visage.",
      "roundListIndices": ["Petit outil qui ameublit la terre et arrache les mauvaises herbes.", "« Un binage vaut deux arrosages », dit le proverbe."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 100
    },
    {
      "id": 5392,
      "roundAnswer": "COMPOST",
      "roundRings": [{"displayOrder": 0, "syllab": "COM"}, {"displayOrder": 1, "syllab": "POST"}],
      "roundTips": "Depuis 2024, les collectivités françaises doivent proposer le tri des déchets de cuisine.",
      "roundListIndices": ["Mélange de déchets végétaux qui se décomposent en un riche engrais.", "Les vers de terre y travaillent sans relâche."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 100
    },
    {
      "id": 5393,
      "roundAnswer": "SEMIS",
      "roundRings": [{"displayOrder": 0, "syllab": "SE"}, {"displayOrder": 1, "syllab": "MIS"}],
      "roundTips": "Le calendrier lunaire guide encore les semis de certains jardiniers.",
      "roundListIndices": ["Graines mises en terre, ou jeunes plants qui en naissent.", "On les fait souvent sous abri, au printemps."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 100
    },
    {
      "id": 5394,
      "roundAnswer": "RUCHER",
      "roundRings": [{"displayOrder": 0, "syllab": "RU"}, {"displayOrder": 1, "syllab": "CHER"}],
      "roundTips": "Certains sont installés sur les toits de l'Opéra Garnier, à Paris.",
      "roundListIndices": ["Endroit où l'apiculteur installe ses colonies d'abeilles.", "On le place souvent à l'abri du vent, face au soleil levant."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 101
    },
    {
      "id": 5395,
      "roundAnswer": "CIRE",
      "roundRings": [{"displayOrder": 0, "syllab": "CI"}, {"displayOrder": 1, "syllab": "RE"}],
      "roundTips": "Les abeilles la produisent grâce à des glandes sous leur abdomen.",
      "roundListIndices": ["Matière que les abeilles sécrètent pour bâtir leurs alvéoles.", "On en fait des bougies et on en frotte les meubles."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 101
    },
    {
      "id": 5396,
      "roundAnswer": "PROPOLIS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRO"},
        {"displayOrder": 1, "syllab": "PO"},
        {"displayOrder": 2, "syllab": "LIS"}
      ],
      "roundTips": "Son nom grec signifie « devant la cité », car elle protège l'entrée de la ruche.",
      "roundListIndices": ["Résine récoltée sur les bourgeons, dont les abeilles calfeutrent la ruche.", "On lui prête des vertus contre les maux de gorge."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 101
    },
    {
      "id": 5397,
      "roundAnswer": "ENFUMOIR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "FU"},
        {"displayOrder": 2, "syllab": "MOIR"}
      ],
      "roundTips": "La fumée pousse les abeilles à se gorger de miel, ce qui les rend plus paisibles.",
      "roundListIndices": ["Petit soufflet qui produit de la fumée pour calmer les abeilles.", "On y brûle de la toile de jute ou des aiguilles de pin."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 101
    },
    {
      "id": 5398,
      "roundAnswer": "PIÈCE",
      "roundRings": [{"displayOrder": 0, "syllab": "PIÈ"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Les premières auraient été frappées en Lydie, au VIIe siècle avant notre ère.",
      "roundListIndices": ["Petit disque de métal qui sert de monnaie.", "Celle de deux euros a une tranche gravée."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 102
    },
    {
      "id": 5399,
      "roundAnswer": "AVERS",
      "roundRings": [{"displayOrder": 0, "syllab": "A"}, {"displayOrder": 1, "syllab": "VERS"}],
      "roundTips": "Il porte souvent le portrait du souverain ou l'emblème de l'État.",
      "roundListIndices": ["Côté face d'une médaille ou d'une monnaie.", "Son contraire s'appelle le revers."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 102
    },
    {
      "id": 5400,
      "roundAnswer": "SESTERCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SES"},
        {"displayOrder": 1, "syllab": "TER"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Les fortunes de Rome se comptaient en milliers de cette monnaie.",
      "roundListIndices": ["Monnaie romaine de laiton qui valait le quart d'un denier.", "Les Romains d'Astérix en comptent souvent."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 102
    },
    {
      "id": 5401,
      "roundAnswer": "DENIER",
      "roundRings": [{"displayOrder": 0, "syllab": "DE"}, {"displayOrder": 1, "syllab": "NIER"}],
      "roundTips": "Le poids d'un bas de nylon se compte encore en cette unité.",
      "roundListIndices": ["Ancienne pièce d'argent romaine, puis petite monnaie du Moyen Âge.", "Le mot « denrée » vient de son nom."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 102
    },
    {
      "id": 5402,
      "roundAnswer": "ÉMERAUDE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "ME"},
        {"displayOrder": 2, "syllab": "RAU"},
        {"displayOrder": 3, "syllab": "DE"}
      ],
      "roundTips": "Elle est une variété de béryl, colorée par un peu de chrome.",
      "roundListIndices": ["Pierre précieuse d'un vert profond.", "La Colombie en est le premier producteur."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 103
    },
    {
      "id": 5403,
      "roundAnswer": "SAPHIR",
      "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "PHIR"}],
      "roundTips": "Il est de la même famille que le rubis : tous deux sont du corindon.",
      "roundListIndices": ["Pierre précieuse le plus souvent bleue.", "Les pointes des tourne-disques en étaient souvent faites."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 103
    },
    {
      "id": 5404,
      "roundAnswer": "CARAT",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "RAT"}],
      "roundTips": "Pour l'or, le même mot indique la pureté : 24 pour l'or pur.",
      "roundListIndices": ["Unité de masse des pierres précieuses, valant 0,2 gramme.", "Son nom viendrait des graines du caroubier, très régulières."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 103
    },
    {
      "id": 5405,
      "roundAnswer": "ÉCRIN",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "CRIN"}],
      "roundTips": "Les grands joailliers de la place Vendôme en font des objets de luxe.",
      "roundListIndices": ["Petite boîte garnie de velours où l'on range un bijou.", "Au figuré, c'est un cadre qui met en valeur."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 103
    },
    {
      "id": 5406,
      "roundAnswer": "CURISTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CU"},
        {"displayOrder": 1, "syllab": "RIS"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "En France, la Sécurité sociale rembourse une partie de leur cure de trois semaines.",
      "roundListIndices": ["Personne qui suit un traitement dans une station d'eaux.", "Vichy et Dax en accueillent chaque année des milliers."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 104
    },
    {
      "id": 5407,
      "roundAnswer": "SOURCE",
      "roundRings": [{"displayOrder": 0, "syllab": "SOUR"}, {"displayOrder": 1, "syllab": "CE"}],
      "roundTips": "Celle d'Évian, filtrée par le sable glaciaire, met une quinzaine d'années à traverser la roche.",
      "roundListIndices": ["Endroit où l'eau sort de terre.", "Celle de la Seine se trouve sur le plateau de Langres."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 104
    },
    {
      "id": 5408,
      "roundAnswer": "THERMES",
      "roundRings": [{"displayOrder": 0, "syllab": "THER"}, {"displayOrder": 1, "syllab": "MES"}],
      "roundTips": "On y passait de la salle tiède à la chaude, puis au bain froid.",
      "roundListIndices": ["Bains publics de l'Antiquité romaine.", "Ceux de Cluny, à Paris, datent du IIIe siècle."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 104
    },
    {
      "id": 5409,
      "roundAnswer": "BUVETTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BU"},
        {"displayOrder": 1, "syllab": "VET"},
        {"displayOrder": 2, "syllab": "TE"}
      ],
      "roundTips": "Celle de la source Célestins, à Vichy, attire chaque jour des curistes gobelet à la main.",
      "roundListIndices": ["Petit pavillon où l'on boit l'eau d'une station thermale.", "C'est aussi un comptoir où l'on sert des boissons."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 104
    },
    {
      "id": 5410,
      "roundAnswer": "ONDES",
      "roundRings": [{"displayOrder": 0, "syllab": "ON"}, {"displayOrder": 1, "syllab": "DES"}],
      "roundTips": "Heinrich Hertz mit en évidence les ondes électromagnétiques en 1888.",
      "roundListIndices": ["Vibrations qui transportent le son de la radio à travers l'air.", "On parle de grandes, de moyennes ou de courtes."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 105
    },
    {
      "id": 5411,
      "roundAnswer": "ÉMETTEUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "MET"},
        {"displayOrder": 2, "syllab": "TEUR"}
      ],
      "roundTips": "« Les carottes sont cuites » était l'un de ces messages codés.",
      "roundListIndices": ["Appareil qui envoie le signal radio.", "Celui de Radio-Londres diffusait les messages personnels de la Résistance."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 105
    },
    {
      "id": 5412,
      "roundAnswer": "MICRO",
      "roundRings": [{"displayOrder": 0, "syllab": "MI"}, {"displayOrder": 1, "syllab": "CRO"}],
      "roundTips": "Son nom complet est microphone.",
      "roundListIndices": ["Appareil qui capte la voix pour l'envoyer à l'antenne.", "Le journaliste le tend à son invité."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 105
    },
    {
      "id": 5413,
      "roundAnswer": "TRANSISTOR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRAN"},
        {"displayOrder": 1, "syllab": "SIS"},
        {"displayOrder": 2, "syllab": "TOR"}
      ],
      "roundTips": "Il permit aux jeunes d'écouter « Salut les copains » partout.",
      "roundListIndices": ["Petit poste de radio portatif des années 1960.", "Son nom vient d'un composant électronique inventé en 1947."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 105
    },
    {
      "id": 5414,
      "roundAnswer": "ÉCU",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "CU"}],
      "roundTips": "Sa forme varie selon les pays : pointue en France, arrondie en Espagne.",
      "roundListIndices": ["Bouclier sur lequel on peint les armoiries.", "C'était aussi une ancienne pièce de monnaie."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 106
    },
    {
      "id": 5415,
      "roundAnswer": "LION",
      "roundRings": [{"displayOrder": 0, "syllab": "LI"}, {"displayOrder": 1, "syllab": "ON"}],
      "roundTips": "Dressé sur ses pattes arrière, on le dit « rampant ».",
      "roundListIndices": ["Animal le plus fréquent dans les armoiries.", "Celui de Flandre est noir sur or."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 106
    },
    {
      "id": 5416,
      "roundAnswer": "DEVISE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DE"},
        {"displayOrder": 1, "syllab": "VI"},
        {"displayOrder": 2, "syllab": "SE"}
      ],
      "roundTips": "Celle de Paris est « Fluctuat nec mergitur ».",
      "roundListIndices": ["Courte phrase qui exprime l'idéal d'une famille ou d'un pays.", "« Liberté, Égalité, Fraternité » est celle de la République française."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 106
    },
    {
      "id": 5417,
      "roundAnswer": "GUEULES",
      "roundRings": [{"displayOrder": 0, "syllab": "GUEU"}, {"displayOrder": 1, "syllab": "LES"}],
      "roundTips": "Son nom viendrait des fourrures rouges qui ornaient les cols, les « gueules ».",
      "roundListIndices": ["Nom de la couleur rouge dans le langage des blasons.", "L'azur est le bleu, le sinople le vert."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 106
    },
    {
      "id": 5418,
      "roundAnswer": "CHEVRON",
      "roundRings": [{"displayOrder": 0, "syllab": "CHE"}, {"displayOrder": 1, "syllab": "VRON"}],
      "roundTips": "Une marque automobile, Citroën, en a fait son logo.",
      "roundListIndices": ["Figure en forme de V renversé sur un écu.", "Sur les uniformes, il marque le grade ou l'ancienneté."],
      "answerGender": "m",
      "clueQuestionNumber": 5,
      "secretWordId": 106
    },
    {
      "id": 5419,
      "roundAnswer": "CARREFOUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CAR"},
        {"displayOrder": 1, "syllab": "RE"},
        {"displayOrder": 2, "syllab": "FOUR"}
      ],
      "roundTips": "Le premier feu tricolore de Paris fut installé en 1923 à celui des boulevards Saint-Denis et Sébastopol.",
      "roundListIndices": ["Endroit où plusieurs routes se croisent.", "Le rond-point en est une forme."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 107
    },
    {
      "id": 5420,
      "roundAnswer": "PÉAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PÉ"},
        {"displayOrder": 1, "syllab": "A"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "En France, la plupart des autoroutes sont confiées à des sociétés qui les entretiennent grâce à lui.",
      "roundListIndices": ["Barrière où l'on paie pour emprunter une autoroute.", "Au Moyen Âge, on en payait aussi pour traverser un pont."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 107
    },
    {
      "id": 5421,
      "roundAnswer": "BOUCHON",
      "roundRings": [{"displayOrder": 0, "syllab": "BOU"}, {"displayOrder": 1, "syllab": "CHON"}],
      "roundTips": "À Lyon, c'est également un petit restaurant traditionnel.",
      "roundListIndices": ["Longue file de voitures immobilisées.", "C'est aussi ce qui ferme une bouteille."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 107
    },
    {
      "id": 5422,
      "roundAnswer": "RADAR",
      "roundRings": [{"displayOrder": 0, "syllab": "RA"}, {"displayOrder": 1, "syllab": "DAR"}],
      "roundTips": "Il fut mis au point pendant les années 1930 pour repérer les avions.",
      "roundListIndices": ["Appareil qui flashe les automobilistes trop rapides.", "Son nom anglais est un acronyme, lisible à l'endroit comme à l'envers."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 107
    },
    {
      "id": 5423,
      "roundAnswer": "TRANSHUMANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "TRANS"},
        {"displayOrder": 1, "syllab": "HU"},
        {"displayOrder": 2, "syllab": "MAN"},
        {"displayOrder": 3, "syllab": "CE"}
      ],
      "roundTips": "Dans les Alpes et les Pyrénées, des fêtes saluent encore la montée et la descente des troupeaux.",
      "roundListIndices": ["Migration des troupeaux vers les alpages en été.", "Les bergers guident les moutons sur des chemins anciens, les drailles."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 108
    },
    {
      "id": 5424,
      "roundAnswer": "ALPAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AL"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Le retour des bêtes, à l'automne, s'appelle la désalpe.",
      "roundListIndices": ["Pâturage de haute montagne où l'on mène les vaches en été.", "On y fabrique souvent du beaufort."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 108
    },
    {
      "id": 5425,
      "roundAnswer": "BERGER",
      "roundRings": [{"displayOrder": 0, "syllab": "BER"}, {"displayOrder": 1, "syllab": "GER"}],
      "roundTips": "Le patou, gros chien blanc, protège les troupeaux des loups.",
      "roundListIndices": ["Personne qui garde les moutons.", "Son chien, le border collie, rassemble le troupeau."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 108
    },
    {
      "id": 5426,
      "roundAnswer": "CLARINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CLA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Chaque troupeau a la sienne, dont les bergers reconnaissent la note.",
      "roundListIndices": ["Cloche accrochée au cou des vaches.", "Son son permet de retrouver les bêtes dans le brouillard."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 108
    },
    {
      "id": 5427,
      "roundAnswer": "INDIGO",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "DI"},
        {"displayOrder": 2, "syllab": "GO"}
      ],
      "roundTips": "Adolf von Baeyer réussit sa synthèse en 1880 ; le colorant chimique remplaça bientôt celui des plantations.",
      "roundListIndices": ["Teinture bleue tirée d'une plante, avec laquelle on colore les jeans.", "Son nom évoque l'Inde, d'où on l'importait."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 109
    },
    {
      "id": 5428,
      "roundAnswer": "GARANCE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "RAN"},
        {"displayOrder": 2, "syllab": "CE"}
      ],
      "roundTips": "Le Vaucluse fut au XIXe siècle l'un des grands producteurs de cette racine.",
      "roundListIndices": ["Plante dont la racine donnait un rouge vif.", "Les pantalons des soldats français de 1914 en étaient teints."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 109
    },
    {
      "id": 5429,
      "roundAnswer": "POURPRE",
      "roundRings": [{"displayOrder": 0, "syllab": "POUR"}, {"displayOrder": 1, "syllab": "PRE"}],
      "roundTips": "Il fallait des milliers de coquillages pour teindre un seul vêtement.",
      "roundListIndices": ["Teinture rouge violacé tirée d'un coquillage, le murex.", "Seuls les empereurs romains avaient le droit d'en porter."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 109
    },
    {
      "id": 5430,
      "roundAnswer": "COCHENILLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CO"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "NIL"},
        {"displayOrder": 3, "syllab": "LE"}
      ],
      "roundTips": "Le colorant E120 des bonbons et des yaourts en provient.",
      "roundListIndices": ["Petit insecte qui donne un colorant rouge, le carmin.", "On l'élève sur des cactus au Mexique et au Pérou."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 109
    },
    {
      "id": 5431,
      "roundAnswer": "CALCIN",
      "roundRings": [{"displayOrder": 0, "syllab": "CAL"}, {"displayOrder": 1, "syllab": "CIN"}],
      "roundTips": "Le verre se recycle à l'infini sans perdre ses qualités.",
      "roundListIndices": ["Débris de verre que l'on refond pour fabriquer du verre neuf.", "Il fait baisser la température du four."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 110
    },
    {
      "id": 5432,
      "roundAnswer": "SOUFFLEUR",
      "roundRings": [{"displayOrder": 0, "syllab": "SOUF"}, {"displayOrder": 1, "syllab": "FLEUR"}],
      "roundTips": "Au théâtre, c'est aussi celui qui rappelle leur texte aux acteurs.",
      "roundListIndices": ["Artisan qui donne forme au verre avec une canne creuse.", "À Murano, près de Venise, leur savoir-faire est séculaire."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 110
    },
    {
      "id": 5433,
      "roundAnswer": "CRISTAL",
      "roundRings": [{"displayOrder": 0, "syllab": "CRIS"}, {"displayOrder": 1, "syllab": "TAL"}],
      "roundTips": "Il sonne longtemps quand on le frappe légèrement.",
      "roundListIndices": ["Verre très pur et brillant, contenant du plomb.", "Baccarat en est une célèbre manufacture."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 110
    },
    {
      "id": 5434,
      "roundAnswer": "VERRIÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "VER"},
        {"displayOrder": 1, "syllab": "RIÈ"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Sa charpente de fer et d'acier pèse environ 8 500 tonnes.",
      "roundListIndices": ["Grande paroi ou toit vitré.", "Celle du Grand Palais, à Paris, est la plus grande de France."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 110
    },
    {
      "id": 5435,
      "roundAnswer": "CARACTÈRE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "RAC"},
        {"displayOrder": 2, "syllab": "TÈ"},
        {"displayOrder": 3, "syllab": "RE"}
      ],
      "roundTips": "Les majuscules, rangées en haut, ont donné le nom anglais « upper case ».",
      "roundListIndices": ["Petite pièce de métal portant une lettre en relief.", "On les rangeait dans une casse, en haut et en bas."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 111
    },
    {
      "id": 5436,
      "roundAnswer": "GARAMOND",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GA"},
        {"displayOrder": 1, "syllab": "RA"},
        {"displayOrder": 2, "syllab": "MOND"}
      ],
      "roundTips": "Son dessin élégant a inspiré des dizaines de variantes modernes.",
      "roundListIndices": ["Nom d'une police de caractères du XVIe siècle, toujours très utilisée.", "Elle porte le nom d'un graveur parisien, Claude."],
      "clueQuestionNumber": 2,
      "secretWordId": 111
    },
    {
      "id": 5437,
      "roundAnswer": "INTERLIGNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "IN"},
        {"displayOrder": 1, "syllab": "TER"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "GNE"}
      ],
      "roundTips": "Un « double » rend un texte plus facile à corriger.",
      "roundListIndices": ["Espace entre deux lignes d'un texte.", "Autrefois, on y glissait de fines lames de plomb."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 111
    },
    {
      "id": 5438,
      "roundAnswer": "ITALIQUE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "I"},
        {"displayOrder": 1, "syllab": "TA"},
        {"displayOrder": 2, "syllab": "LI"},
        {"displayOrder": 3, "syllab": "QUE"}
      ],
      "roundTips": "On l'utilise pour les titres d'œuvres et les mots étrangers.",
      "roundListIndices": ["Style de lettres penchées vers la droite.", "Alde Manuce l'employa le premier à Venise vers 1500."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 111
    },
    {
      "id": 5439,
      "roundAnswer": "PRALINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "PRA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Son nom viendrait du maréchal du Plessis-Praslin, dont le cuisinier l'aurait inventée.",
      "roundListIndices": ["Amande enrobée de sucre cuit et caramélisé.", "Elle colore de rose une tarte lyonnaise."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 112
    },
    {
      "id": 5440,
      "roundAnswer": "CALISSON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "LIS"},
        {"displayOrder": 2, "syllab": "SON"}
      ],
      "roundTips": "On dit qu'il fut servi au mariage du roi René avec Jeanne de Laval, en 1454.",
      "roundListIndices": ["Friandise d'Aix-en-Provence en forme de losange, à base d'amandes et de melon confit.", "Il est recouvert d'un glaçage blanc."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 112
    },
    {
      "id": 5441,
      "roundAnswer": "BERLINGOT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BER"},
        {"displayOrder": 1, "syllab": "LIN"},
        {"displayOrder": 2, "syllab": "GOT"}
      ],
      "roundTips": "Il était fait autrefois avec le sirop des fruits confits de la ville.",
      "roundListIndices": ["Bonbon en forme de petite pyramide, rayé de blanc.", "Celui de Carpentras est le plus célèbre."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 112
    },
    {
      "id": 5442,
      "roundAnswer": "GUIMAUVE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GUI"},
        {"displayOrder": 1, "syllab": "MAU"},
        {"displayOrder": 2, "syllab": "VE"}
      ],
      "roundTips": "Elle doit son nom à une plante dont la racine servait autrefois à la fabriquer.",
      "roundListIndices": ["Confiserie molle et élastique, souvent rose ou blanche.", "On la fait griller au-dessus d'un feu de camp."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 112
    },
    {
      "id": 5443,
      "roundAnswer": "CHIFFREMENT",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CHIF"},
        {"displayOrder": 1, "syllab": "FRE"},
        {"displayOrder": 2, "syllab": "MENT"}
      ],
      "roundTips": "Le « code de César » décalait simplement chaque lettre de trois rangs.",
      "roundListIndices": ["Opération qui rend un message illisible sans la clé.", "Internet l'utilise pour protéger les paiements."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 113
    },
    {
      "id": 5444,
      "roundAnswer": "ENIGMA",
      "roundRings": [
        {"displayOrder": 0, "syllab": "E"},
        {"displayOrder": 1, "syllab": "NIG"},
        {"displayOrder": 2, "syllab": "MA"}
      ],
      "roundTips": "Des mathématiciens polonais avaient réussi les premiers à la percer, dès 1932.",
      "roundListIndices": ["Machine à rotors des armées allemandes pendant la Seconde Guerre mondiale.", "Alan Turing travailla à la casser à Bletchley Park."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 113
    },
    {
      "id": 5445,
      "roundAnswer": "ESPION",
      "roundRings": [{"displayOrder": 0, "syllab": "ES"}, {"displayOrder": 1, "syllab": "PION"}],
      "roundTips": "James Bond, l'agent 007, en est le plus célèbre du cinéma.",
      "roundListIndices": ["Personne qui recueille en secret des informations pour un pays.", "Mata Hari fut fusillée en 1917 pour ce motif."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 113
    },
    {
      "id": 5446,
      "roundAnswer": "SERRURE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "SER"},
        {"displayOrder": 1, "syllab": "RU"},
        {"displayOrder": 2, "syllab": "RE"}
      ],
      "roundTips": "Le cadenas en est une forme portative.",
      "roundListIndices": ["Mécanisme qui se ferme à clé.", "Louis XVI aimait en fabriquer lui-même."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 113
    },
    {
      "id": 5447,
      "roundAnswer": "AMÉTHYSTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "MÉ"},
        {"displayOrder": 2, "syllab": "THYS"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Les Grecs pensaient qu'elle protégeait de l'ivresse.",
      "roundListIndices": ["Variété violette du quartz.", "Son nom grec signifie « qui n'est pas ivre »."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 114
    },
    {
      "id": 5448,
      "roundAnswer": "GÉODE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "GÉ"},
        {"displayOrder": 1, "syllab": "O"},
        {"displayOrder": 2, "syllab": "DE"}
      ],
      "roundTips": "Au parc de la Villette, la Géode est une salle de cinéma en forme de boule de miroirs.",
      "roundListIndices": ["Pierre creuse tapissée à l'intérieur de cristaux.", "De l'extérieur, elle ressemble à un simple caillou."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 114
    },
    {
      "id": 5449,
      "roundAnswer": "OBSIDIENNE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "OB"},
        {"displayOrder": 1, "syllab": "SI"},
        {"displayOrder": 2, "syllab": "DIEN"},
        {"displayOrder": 3, "syllab": "NE"}
      ],
      "roundTips": "Elle se forme quand une lave riche en silice refroidit très vite.",
      "roundListIndices": ["Verre volcanique noir et coupant.", "Les Aztèques en faisaient des lames."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 114
    },
    {
      "id": 5450,
      "roundAnswer": "MICA",
      "roundRings": [{"displayOrder": 0, "syllab": "MI"}, {"displayOrder": 1, "syllab": "CA"}],
      "roundTips": "Transparent, il servait autrefois de vitre aux poêles.",
      "roundListIndices": ["Minéral qui se détache en fines feuilles brillantes.", "On en trouve des paillettes dans le granite."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 114
    },
    {
      "id": 5451,
      "roundAnswer": "PRISE",
      "roundRings": [{"displayOrder": 0, "syllab": "PRI"}, {"displayOrder": 1, "syllab": "SE"}],
      "roundTips": "« Lâcher … », c'est abandonner.",
      "roundListIndices": ["Relief de la paroi où le grimpeur pose la main ou le pied.", "Sur un mur artificiel, elle est en résine colorée."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 115
    },
    {
      "id": 5452,
      "roundAnswer": "BAUDRIER",
      "roundRings": [{"displayOrder": 0, "syllab": "BAU"}, {"displayOrder": 1, "syllab": "DRIER"}],
      "roundTips": "Il est obligatoire pour grimper encordé.",
      "roundListIndices": ["Harnais autour de la taille et des cuisses, relié à la corde.", "Au Moyen Âge, le mot désignait la bande qui portait l'épée."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 115
    },
    {
      "id": 5453,
      "roundAnswer": "MOUSQUETON",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MOUS"},
        {"displayOrder": 1, "syllab": "QUE"},
        {"displayOrder": 2, "syllab": "TON"}
      ],
      "roundTips": "Ceux à vis ne s'ouvrent pas par accident.",
      "roundListIndices": ["Anneau métallique à ouverture qui relie la corde aux ancrages.", "Il porte le nom d'un ancien fusil court."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 115
    },
    {
      "id": 5454,
      "roundAnswer": "ASSUREUR",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AS"},
        {"displayOrder": 1, "syllab": "SU"},
        {"displayOrder": 2, "syllab": "REUR"}
      ],
      "roundTips": "Le signal « Sec ! » lui demande de tendre la corde.",
      "roundListIndices": ["Personne qui tient la corde pour retenir le grimpeur en cas de chute.", "Il se tient au pied de la voie."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 115
    },
    {
      "id": 5455,
      "roundAnswer": "CANEVAS",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CA"},
        {"displayOrder": 1, "syllab": "NE"},
        {"displayOrder": 2, "syllab": "VAS"}
      ],
      "roundTips": "Le point de croix s'y brode très facilement.",
      "roundListIndices": ["Toile à trous réguliers sur laquelle on brode.", "Au figuré, c'est le plan d'un récit."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 116
    },
    {
      "id": 5456,
      "roundAnswer": "TAMBOUR",
      "roundRings": [{"displayOrder": 0, "syllab": "TAM"}, {"displayOrder": 1, "syllab": "BOUR"}],
      "roundTips": "On le resserre avec une vis pour que le tissu reste bien tendu.",
      "roundListIndices": ["Cercle de bois qui tend le tissu pendant qu'on le brode.", "C'est aussi un instrument à percussion."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 116
    },
    {
      "id": 5457,
      "roundAnswer": "ÉCHEVEAU",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "VEAU"}
      ],
      "roundTips": "Les brodeuses les rangent par couleur sur des cartes numérotées.",
      "roundListIndices": ["Fil enroulé en boucles lâches, prêt à l'emploi.", "Démêler un …, c'est débrouiller une affaire compliquée."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 116
    },
    {
      "id": 5458,
      "roundAnswer": "DENTELLE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "DEN"},
        {"displayOrder": 1, "syllab": "TEL"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Le Puy-en-Velay est célèbre pour celle aux fuseaux.",
      "roundListIndices": ["Tissu ajouré fait de fils entrelacés.", "Celle d'Alençon est inscrite au patrimoine immatériel de l'UNESCO."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 116
    },
    {
      "id": 5459,
      "roundAnswer": "CISEAU",
      "roundRings": [{"displayOrder": 0, "syllab": "CI"}, {"displayOrder": 1, "syllab": "SEAU"}],
      "roundTips": "Michel-Ange disait libérer la statue enfermée dans le bloc.",
      "roundListIndices": ["Outil à lame plate frappé au maillet pour tailler la pierre.", "Au pluriel, il sert à couper le papier."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 117
    },
    {
      "id": 5460,
      "roundAnswer": "MARBRE",
      "roundRings": [{"displayOrder": 0, "syllab": "MAR"}, {"displayOrder": 1, "syllab": "BRE"}],
      "roundTips": "Le « David » de Michel-Ange fut taillé dans un bloc abandonné par d'autres sculpteurs.",
      "roundListIndices": ["Pierre calcaire noble que l'on polit.", "Celui de Carrare, en Toscane, est blanc et très fin."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 117
    },
    {
      "id": 5461,
      "roundAnswer": "BRONZE",
      "roundRings": [{"displayOrder": 0, "syllab": "BRON"}, {"displayOrder": 1, "syllab": "ZE"}],
      "roundTips": "On le coule selon la technique de la cire perdue.",
      "roundListIndices": ["Alliage de cuivre et d'étain que l'on coule dans un moule.", "« Le Penseur » de Rodin en est fait."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 117
    },
    {
      "id": 5462,
      "roundAnswer": "ATELIER",
      "roundRings": [
        {"displayOrder": 0, "syllab": "A"},
        {"displayOrder": 1, "syllab": "TE"},
        {"displayOrder": 2, "syllab": "LIER"}
      ],
      "roundTips": "Camille Claudel travailla dans celui de Rodin.",
      "roundListIndices": ["Lieu où travaille un artiste ou un artisan.", "Celui de Brancusi est reconstitué près du Centre Pompidou."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 117
    },
    {
      "id": 5463,
      "roundAnswer": "BALISAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BA"},
        {"displayOrder": 1, "syllab": "LI"},
        {"displayOrder": 2, "syllab": "SA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "En France, des bénévoles entretiennent des dizaines de milliers de kilomètres de sentiers.",
      "roundListIndices": ["Marques peintes qui indiquent le chemin au randonneur.", "Celui des GR est blanc et rouge."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 118
    },
    {
      "id": 5464,
      "roundAnswer": "GOURDE",
      "roundRings": [{"displayOrder": 0, "syllab": "GOUR"}, {"displayOrder": 1, "syllab": "DE"}],
      "roundTips": "Familièrement, on traite aussi de … une personne maladroite.",
      "roundListIndices": ["Récipient pour emporter de l'eau.", "Elle était autrefois faite d'une courge séchée."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 118
    },
    {
      "id": 5465,
      "roundAnswer": "REFUGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "RE"},
        {"displayOrder": 1, "syllab": "FU"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "Celui du Goûter, sur la route du mont Blanc, est perché à plus de 3 800 mètres.",
      "roundListIndices": ["Abri de montagne où l'on peut dormir et manger.", "On y dort souvent en dortoir."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 118
    },
    {
      "id": 5466,
      "roundAnswer": "SENTIER",
      "roundRings": [{"displayOrder": 0, "syllab": "SEN"}, {"displayOrder": 1, "syllab": "TIER"}],
      "roundTips": "Le chemin de Stevenson, en Cévennes, suit les pas de l'écrivain et de son ânesse.",
      "roundListIndices": ["Petit chemin étroit.", "Le GR 20 traverse la Corse par le plus célèbre d'entre eux."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 118
    },
    {
      "id": 5467,
      "roundAnswer": "ARGILE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "GI"},
        {"displayOrder": 2, "syllab": "LE"}
      ],
      "roundTips": "Les plus anciennes statuettes connues en terre cuite ont environ 26 000 ans.",
      "roundListIndices": ["Terre fine et souple que l'on modèle avant de la cuire.", "Mouillée, elle colle aux doigts."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 119
    },
    {
      "id": 5468,
      "roundAnswer": "ÉMAIL",
      "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "MAIL"}],
      "roundTips": "Celui de nos dents est le tissu le plus dur du corps humain.",
      "roundListIndices": ["Couche vitrifiée, brillante et colorée, qui recouvre une céramique.", "Limoges est aussi célèbre pour ses bijoux ainsi décorés."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 119
    },
    {
      "id": 5469,
      "roundAnswer": "CRUCHE",
      "roundRings": [{"displayOrder": 0, "syllab": "CRU"}, {"displayOrder": 1, "syllab": "CHE"}],
      "roundTips": "Familièrement, le mot désigne aussi une personne sotte.",
      "roundListIndices": ["Récipient à anse et à bec pour verser l'eau.", "« Tant va la … à l'eau qu'à la fin elle se casse », dit le proverbe."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 119
    },
    {
      "id": 5470,
      "roundAnswer": "POTIER",
      "roundRings": [{"displayOrder": 0, "syllab": "PO"}, {"displayOrder": 1, "syllab": "TIER"}],
      "roundTips": "Vallauris, près de Cannes, est un village de potiers où Picasso travailla la céramique.",
      "roundListIndices": ["Artisan qui façonne et cuit l'argile.", "Il travaille souvent au tour, en faisant tourner la terre."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 119
    },
    {
      "id": 5471,
      "roundAnswer": "CÉPAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "CÉ"},
        {"displayOrder": 1, "syllab": "PA"},
        {"displayOrder": 2, "syllab": "GE"}
      ],
      "roundTips": "La France en cultive plus de deux cents.",
      "roundListIndices": ["Variété de vigne, comme le merlot ou le chardonnay.", "Le pinot noir est celui des grands vins de Bourgogne."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 120
    },
    {
      "id": 5472,
      "roundAnswer": "MILLÉSIME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "MIL"},
        {"displayOrder": 1, "syllab": "LÉ"},
        {"displayOrder": 2, "syllab": "SI"},
        {"displayOrder": 3, "syllab": "ME"}
      ],
      "roundTips": "Le mot vient du latin « millesimus », millième.",
      "roundListIndices": ["Année de récolte inscrite sur l'étiquette d'un vin.", "On parle de « grand » pour une année exceptionnelle."],
      "answerGender": "m",
      "clueQuestionNumber": 2,
      "secretWordId": 120
    },
    {
      "id": 5473,
      "roundAnswer": "CAVE",
      "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "VE"}],
      "roundTips": "Sous Reims, elles s'étendent sur des dizaines de kilomètres.",
      "roundListIndices": ["Pièce fraîche et sombre où l'on garde les bouteilles.", "Celles de Champagne sont creusées dans la craie."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 120
    },
    {
      "id": 5474,
      "roundAnswer": "TANIN",
      "roundRings": [{"displayOrder": 0, "syllab": "TA"}, {"displayOrder": 1, "syllab": "NIN"}],
      "roundTips": "On le trouve aussi dans le thé et l'écorce de chêne.",
      "roundListIndices": ["Substance astringente venue de la peau et des pépins du raisin.", "Il donne au vin rouge sa charpente."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 120
    },
    {
      "id": 5475,
      "roundAnswer": "ENCLUME",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EN"},
        {"displayOrder": 1, "syllab": "CLU"},
        {"displayOrder": 2, "syllab": "ME"}
      ],
      "roundTips": "Un petit os de l'oreille moyenne porte le même nom.",
      "roundListIndices": ["Bloc d'acier sur lequel le forgeron frappe le métal.", "« Être entre l'… et le marteau », c'est être coincé entre deux dangers."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 121
    },
    {
      "id": 5476,
      "roundAnswer": "GRILLE",
      "roundRings": [{"displayOrder": 0, "syllab": "GRIL"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Le ferronnier Jean Lamour les forgea au XVIIIe siècle.",
      "roundListIndices": ["Clôture faite de barreaux de métal.", "Celles de la place Stanislas, à Nancy, sont rehaussées d'or."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 121
    },
    {
      "id": 5477,
      "roundAnswer": "SOUFFLET",
      "roundRings": [{"displayOrder": 0, "syllab": "SOUF"}, {"displayOrder": 1, "syllab": "FLET"}],
      "roundTips": "L'accordéon utilise le même principe pour faire vibrer ses anches.",
      "roundListIndices": ["Appareil qui envoie de l'air pour attiser le feu de la forge.", "C'est aussi une gifle, au sens ancien."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 121
    },
    {
      "id": 5478,
      "roundAnswer": "RIVET",
      "roundRings": [{"displayOrder": 0, "syllab": "RI"}, {"displayOrder": 1, "syllab": "VET"}],
      "roundTips": "Les jeans ont aussi leurs petits, en cuivre, posés aux coins des poches.",
      "roundListIndices": ["Tige de métal écrasée aux deux bouts pour assembler deux pièces.", "La tour Eiffel en compte environ 2,5 millions."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 121
    },
    {
      "id": 5479,
      "roundAnswer": "MEULE",
      "roundRings": [{"displayOrder": 0, "syllab": "MEU"}, {"displayOrder": 1, "syllab": "LE"}],
      "roundTips": "Le même mot désigne un gros fromage rond, comme le comté.",
      "roundListIndices": ["Lourde pierre ronde qui écrase le grain.", "Celles de La Ferté-sous-Jouarre étaient exportées dans le monde entier."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 122
    },
    {
      "id": 5480,
      "roundAnswer": "FARINE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "FA"},
        {"displayOrder": 1, "syllab": "RI"},
        {"displayOrder": 2, "syllab": "NE"}
      ],
      "roundTips": "Plus son numéro est élevé, plus elle contient de son.",
      "roundListIndices": ["Poudre obtenue en broyant le grain de blé.", "Celle de type 55 sert pour le pain blanc."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 122
    },
    {
      "id": 5481,
      "roundAnswer": "BLUTOIR",
      "roundRings": [{"displayOrder": 0, "syllab": "BLU"}, {"displayOrder": 1, "syllab": "TOIR"}],
      "roundTips": "Le mot vient d'un ancien verbe, « bluter », tamiser.",
      "roundListIndices": ["Tamis qui sépare la farine du son.", "Il était autrefois fait de toile de soie ou de laine."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 122
    },
    {
      "id": 5482,
      "roundAnswer": "TRÉMIE",
      "roundRings": [{"displayOrder": 0, "syllab": "TRÉ"}, {"displayOrder": 1, "syllab": "MIE"}],
      "roundTips": "Le grain y descend peu à peu, au rythme de la meule.",
      "roundListIndices": ["Grand entonnoir où l'on verse le grain au-dessus des meules.", "On la trouve aussi dans les semoirs et les bétonnières."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 122
    },
    {
      "id": 5483,
      "roundAnswer": "CARQUOIS",
      "roundRings": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "QUOIS"}],
      "roundTips": "Le mot viendrait du persan « terkech ».",
      "roundListIndices": ["Étui où l'archer range ses flèches.", "On le porte sur le dos ou à la ceinture."],
      "answerGender": "m",
      "clueQuestionNumber": 1,
      "secretWordId": 123
    },
    {
      "id": 5484,
      "roundAnswer": "CIBLE",
      "roundRings": [{"displayOrder": 0, "syllab": "CI"}, {"displayOrder": 1, "syllab": "BLE"}],
      "roundTips": "Aux Jeux olympiques, elle est placée à 70 mètres des archers.",
      "roundListIndices": ["Disque à cercles colorés que l'on vise.", "Le centre, jaune, s'appelle le « dix »."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 123
    },
    {
      "id": 5485,
      "roundAnswer": "EMPENNAGE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "EM"},
        {"displayOrder": 1, "syllab": "PEN"},
        {"displayOrder": 2, "syllab": "NA"},
        {"displayOrder": 3, "syllab": "GE"}
      ],
      "roundTips": "Il fait tourner la flèche sur elle-même, comme la balle d'un fusil.",
      "roundListIndices": ["Plumes ou ailettes à l'arrière d'une flèche qui la stabilisent.", "Celui d'un avion est sa queue."],
      "answerGender": "m",
      "clueQuestionNumber": 3,
      "secretWordId": 123
    },
    {
      "id": 5486,
      "roundAnswer": "ARBALÈTE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "AR"},
        {"displayOrder": 1, "syllab": "BA"},
        {"displayOrder": 2, "syllab": "LÈ"},
        {"displayOrder": 3, "syllab": "TE"}
      ],
      "roundTips": "Le pape Innocent II en condamna l'usage entre chrétiens en 1139.",
      "roundListIndices": ["Arc monté sur un fût, que l'on tend avec un mécanisme.", "Guillaume Tell l'utilisa pour viser une pomme sur la tête de son fils."],
      "answerGender": "f",
      "clueQuestionNumber": 4,
      "secretWordId": 123
    },
    {
      "id": 5487,
      "roundAnswer": "BERGERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "BER"},
        {"displayOrder": 1, "syllab": "GE"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Marie-Antoinette jouait à la bergère dans son hameau de Trianon.",
      "roundListIndices": ["Bâtiment où l'on abrite les moutons.", "« Enfermer le loup dans la … », c'est laisser entrer le danger."],
      "answerGender": "f",
      "clueQuestionNumber": 1,
      "secretWordId": 124
    },
    {
      "id": 5488,
      "roundAnswer": "ÉCURIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "É"},
        {"displayOrder": 1, "syllab": "CU"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Celles du château de Chantilly sont si grandes qu'on les appelle un palais.",
      "roundListIndices": ["Bâtiment où logent les chevaux.", "En Formule 1, c'est aussi une équipe."],
      "answerGender": "f",
      "clueQuestionNumber": 2,
      "secretWordId": 124
    },
    {
      "id": 5489,
      "roundAnswer": "PORCHERIE",
      "roundRings": [
        {"displayOrder": 0, "syllab": "POR"},
        {"displayOrder": 1, "syllab": "CHE"},
        {"displayOrder": 2, "syllab": "RIE"}
      ],
      "roundTips": "Contrairement à sa réputation, le cochon reste propre quand on lui laisse assez de place.",
      "roundListIndices": ["Bâtiment où l'on élève les cochons.", "Au figuré, c'est un endroit très sale."],
      "answerGender": "f",
      "clueQuestionNumber": 3,
      "secretWordId": 124
    },
    {
      "id": 5490,
      "roundAnswer": "CLAPIER",
      "roundRings": [{"displayOrder": 0, "syllab": "CLA"}, {"displayOrder": 1, "syllab": "PIER"}],
      "roundTips": "Leurs cousins de garenne, eux, vivent en liberté dans des terriers.",
      "roundListIndices": ["Cage ou cabane où l'on élève des lapins.", "Les lapines y mettent bas plusieurs portées par an."],
      "answerGender": "m",
      "clueQuestionNumber": 4,
      "secretWordId": 124
    }
  ],
  "secretQuestions": [
    {"motSecret": "PLAGE", "secretWordId": 1, "difficulty": 1},
    {"motSecret": "ÉCOLE", "secretWordId": 2, "difficulty": 1},
    {"motSecret": "HIVER", "secretWordId": 3, "difficulty": 1},
    {"motSecret": "ANNIVERSAIRE", "secretWordId": 4, "difficulty": 1},
    {"motSecret": "CUISINE", "secretWordId": 5, "difficulty": 1},
    {"motSecret": "FORÊT", "secretWordId": 6, "difficulty": 1},
    {"motSecret": "HÔPITAL", "secretWordId": 7, "difficulty": 1},
    {"motSecret": "JARDIN", "secretWordId": 8, "difficulty": 1},
    {"motSecret": "CIRQUE", "secretWordId": 9, "difficulty": 1},
    {"motSecret": "BIBLIOTHÈQUE", "secretWordId": 10, "difficulty": 1},
    {"motSecret": "VOITURE", "secretWordId": 11, "difficulty": 1},
    {"motSecret": "NOËL", "secretWordId": 12, "difficulty": 1},
    {"motSecret": "FERME", "secretWordId": 13, "difficulty": 1},
    {"motSecret": "PIRATE", "secretWordId": 14, "difficulty": 1},
    {"motSecret": "FOOTBALL", "secretWordId": 15, "difficulty": 1},
    {"motSecret": "MUSIQUE", "secretWordId": 16, "difficulty": 1},
    {"motSecret": "ÉGYPTE", "secretWordId": 17, "difficulty": 2},
    {"motSecret": "VOLCAN", "secretWordId": 18, "difficulty": 2},
    {"motSecret": "ASTRONAUTE", "secretWordId": 19, "difficulty": 2},
    {"motSecret": "CHÂTEAU", "secretWordId": 20, "difficulty": 2},
    {"motSecret": "ABEILLE", "secretWordId": 21, "difficulty": 2},
    {"motSecret": "TENNIS", "secretWordId": 22, "difficulty": 2},
    {"motSecret": "PEINTRE", "secretWordId": 23, "difficulty": 2},
    {"motSecret": "DÉSERT", "secretWordId": 24, "difficulty": 2},
    {"motSecret": "THÉÂTRE", "secretWordId": 25, "difficulty": 2},
    {"motSecret": "TRAIN", "secretWordId": 26, "difficulty": 2},
    {"motSecret": "DINOSAURE", "secretWordId": 27, "difficulty": 2},
    {"motSecret": "FROMAGE", "secretWordId": 28, "difficulty": 2},
    {"motSecret": "PARIS", "secretWordId": 29, "difficulty": 2},
    {"motSecret": "AUTOMNE", "secretWordId": 30, "difficulty": 2},
    {"motSecret": "ORCHESTRE", "secretWordId": 31, "difficulty": 2},
    {"motSecret": "DÉTECTIVE", "secretWordId": 32, "difficulty": 2},
    {"motSecret": "NAPOLÉON", "secretWordId": 33, "difficulty": 3},
    {"motSecret": "VERSAILLES", "secretWordId": 34, "difficulty": 3},
    {"motSecret": "PHOTOSYNTHÈSE", "secretWordId": 35, "difficulty": 3},
    {"motSecret": "RENAISSANCE", "secretWordId": 36, "difficulty": 3},
    {"motSecret": "ODYSSÉE", "secretWordId": 37, "difficulty": 3},
    {"motSecret": "ÉLECTRICITÉ", "secretWordId": 38, "difficulty": 3},
    {"motSecret": "MOZART", "secretWordId": 39, "difficulty": 3},
    {"motSecret": "CATHÉDRALE", "secretWordId": 40, "difficulty": 3},
    {"motSecret": "MÉTAMORPHOSE", "secretWordId": 41, "difficulty": 3},
    {"motSecret": "VIKING", "secretWordId": 42, "difficulty": 3},
    {"motSecret": "GALAXIE", "secretWordId": 43, "difficulty": 3},
    {"motSecret": "ENCYCLOPÉDIE", "secretWordId": 44, "difficulty": 3},
    {"motSecret": "OPÉRA", "secretWordId": 45, "difficulty": 3},
    {"motSecret": "ARCHÉOLOGUE", "secretWordId": 46, "difficulty": 3},
    {"motSecret": "MONTGOLFIÈRE", "secretWordId": 47, "difficulty": 3},
    {"motSecret": "PROVENCE", "secretWordId": 48, "difficulty": 3},
    {"motSecret": "ASTRONOMIE", "secretWordId": 49, "difficulty": 4},
    {"motSecret": "MÉTÉOROLOGIE", "secretWordId": 50, "difficulty": 4},
    {"motSecret": "ALPINISME", "secretWordId": 51, "difficulty": 4},
    {"motSecret": "NAVIGATION", "secretWordId": 52, "difficulty": 4},
    {"motSecret": "PÂTISSERIE", "secretWordId": 53, "difficulty": 4},
    {"motSecret": "CHEVALERIE", "secretWordId": 54, "difficulty": 4},
    {"motSecret": "MÉDECINE", "secretWordId": 55, "difficulty": 4},
    {"motSecret": "ARCHITECTURE", "secretWordId": 56, "difficulty": 4},
    {"motSecret": "CINÉMA", "secretWordId": 57, "difficulty": 4},
    {"motSecret": "JOURNALISME", "secretWordId": 58, "difficulty": 4},
    {"motSecret": "ÉLECTION", "secretWordId": 59, "difficulty": 4},
    {"motSecret": "AGRICULTURE", "secretWordId": 60, "difficulty": 4},
    {"motSecret": "HORLOGERIE", "secretWordId": 61, "difficulty": 4},
    {"motSecret": "CARNAVAL", "secretWordId": 62, "difficulty": 4},
    {"motSecret": "ATHLÉTISME", "secretWordId": 63, "difficulty": 4},
    {"motSecret": "MYTHOLOGIE", "secretWordId": 64, "difficulty": 4},
    {"motSecret": "PHARMACIE", "secretWordId": 65, "difficulty": 4},
    {"motSecret": "BOULANGERIE", "secretWordId": 66, "difficulty": 4},
    {"motSecret": "DIPLOMATIE", "secretWordId": 67, "difficulty": 4},
    {"motSecret": "GÉOLOGIE", "secretWordId": 68, "difficulty": 4},
    {"motSecret": "PHOTOGRAPHIE", "secretWordId": 69, "difficulty": 4},
    {"motSecret": "ÉQUITATION", "secretWordId": 70, "difficulty": 4},
    {"motSecret": "CARTOGRAPHIE", "secretWordId": 71, "difficulty": 4},
    {"motSecret": "GASTRONOMIE", "secretWordId": 72, "difficulty": 4},
    {"motSecret": "ASTRONAUTIQUE", "secretWordId": 73, "difficulty": 4},
    {"motSecret": "POLYNÉSIE", "secretWordId": 74, "difficulty": 5},
    {"motSecret": "CALLIGRAPHIE", "secretWordId": 75, "difficulty": 5},
    {"motSecret": "ORFÈVRERIE", "secretWordId": 76, "difficulty": 5},
    {"motSecret": "AVIATION", "secretWordId": 77, "difficulty": 5},
    {"motSecret": "VITICULTURE", "secretWordId": 78, "difficulty": 5},
    {"motSecret": "TISSAGE", "secretWordId": 79, "difficulty": 5},
    {"motSecret": "ARCHÉOLOGIE", "secretWordId": 80, "difficulty": 5},
    {"motSecret": "PRÉHISTOIRE", "secretWordId": 81, "difficulty": 5},
    {"motSecret": "SPÉLÉOLOGIE", "secretWordId": 82, "difficulty": 5},
    {"motSecret": "ÉBÉNISTERIE", "secretWordId": 83, "difficulty": 5},
    {"motSecret": "ASTROPHYSIQUE", "secretWordId": 84, "difficulty": 5},
    {"motSecret": "ZOOLOGIE", "secretWordId": 85, "difficulty": 5},
    {"motSecret": "HYDROLOGIE", "secretWordId": 86, "difficulty": 5},
    {"motSecret": "SIDÉRURGIE", "secretWordId": 87, "difficulty": 5},
    {"motSecret": "PATRIMOINE", "secretWordId": 88, "difficulty": 5},
    {"motSecret": "IMPRESSIONNISME", "secretWordId": 89, "difficulty": 5},
    {"motSecret": "OCÉANOGRAPHIE", "secretWordId": 90, "difficulty": 5},
    {"motSecret": "TÉLÉGRAPHIE", "secretWordId": 91, "difficulty": 5},
    {"motSecret": "ALCHIMIE", "secretWordId": 92, "difficulty": 5},
    {"motSecret": "ÉCHECS", "secretWordId": 93, "difficulty": 5},
    {"motSecret": "TÉLÉVISION", "secretWordId": 94, "difficulty": 5},
    {"motSecret": "BOTANIQUE", "secretWordId": 95, "difficulty": 5},
    {"motSecret": "VOLCANOLOGIE", "secretWordId": 96, "difficulty": 5},
    {"motSecret": "MARINE", "secretWordId": 97, "difficulty": 5},
    {"motSecret": "AÉROPOSTALE", "secretWordId": 98, "difficulty": 5},
    {"motSecret": "GOTHIQUE", "secretWordId": 99, "difficulty": 5},
    {"motSecret": "JARDINAGE", "secretWordId": 100, "difficulty": 5},
    {"motSecret": "APICULTURE", "secretWordId": 101, "difficulty": 5},
    {"motSecret": "NUMISMATIQUE", "secretWordId": 102, "difficulty": 5},
    {"motSecret": "BIJOUTERIE", "secretWordId": 103, "difficulty": 5},
    {"motSecret": "THERMALISME", "secretWordId": 104, "difficulty": 5},
    {"motSecret": "RADIOPHONIE", "secretWordId": 105, "difficulty": 5},
    {"motSecret": "HÉRALDIQUE", "secretWordId": 106, "difficulty": 5},
    {"motSecret": "CIRCULATION", "secretWordId": 107, "difficulty": 5},
    {"motSecret": "PÂTURAGE", "secretWordId": 108, "difficulty": 5},
    {"motSecret": "TEINTURERIE", "secretWordId": 109, "difficulty": 5},
    {"motSecret": "VITRERIE", "secretWordId": 110, "difficulty": 5},
    {"motSecret": "TYPOGRAPHIE", "secretWordId": 111, "difficulty": 5},
    {"motSecret": "CONFISERIE", "secretWordId": 112, "difficulty": 5},
    {"motSecret": "CRYPTOGRAPHIE", "secretWordId": 113, "difficulty": 5},
    {"motSecret": "MINÉRALOGIE", "secretWordId": 114, "difficulty": 5},
    {"motSecret": "ESCALADE", "secretWordId": 115, "difficulty": 5},
    {"motSecret": "BRODERIE", "secretWordId": 116, "difficulty": 5},
    {"motSecret": "SCULPTURE", "secretWordId": 117, "difficulty": 5},
    {"motSecret": "RANDONNÉE", "secretWordId": 118, "difficulty": 5},
    {"motSecret": "POTERIE", "secretWordId": 119, "difficulty": 5},
    {"motSecret": "ŒNOLOGIE", "secretWordId": 120, "difficulty": 5},
    {"motSecret": "FERRONNERIE", "secretWordId": 121, "difficulty": 5},
    {"motSecret": "MEUNERIE", "secretWordId": 122, "difficulty": 5},
    {"motSecret": "ARCHERIE", "secretWordId": 123, "difficulty": 5},
    {"motSecret": "ÉLEVAGE", "secretWordId": 124, "difficulty": 5}
  ]
}
