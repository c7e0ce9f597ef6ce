#!/usr/bin/env python3
# Writes the pick-up, coin-pattern, task-item, task-model, airborne-pool and worn-model prefabs under assets/prefabs.
import json, os
ROOT=os.path.join(os.path.dirname(os.path.abspath(__file__)),'..','assets','prefabs')
def mesh(name, kind, pos, scale, color, rot=None, emission=None):
    o={"name":name,"position":pos,"scale":scale,"components":[{"type":"MeshRenderer","mesh":kind,"color":color}]}
    if rot: o["rotation"]=rot
    if emission: o["components"][0]["emission"]=emission
    return o
def group(name, children, pos=None, rot=None):
    o={"name":name,"children":children}
    if pos: o["position"]=pos
    if rot: o["rotation"]=rot
    return o
def write(path, obj, comment):
    full=os.path.join(ROOT,path+'.json'); os.makedirs(os.path.dirname(full),exist_ok=True)
    json.dump({"comment":comment,"object":obj},open(full,'w'),indent=1); open(full,'a').write('\n')

TYPES=dict(coin=0,key=1,sneaker=2,magnet=3,jetpack=4,trampoline=5,xpoint=6,hoverboard=7,scoreBooster=8,headStart=9,
           mysteryBox=10,hoverbike=11,balloon=12,missions=13,challenge=14,nextGate=15,roadBonus=16,boxBonus=17,startTunner=18,endTunner=19)
def item(name, typ, parts, y=1.2, radius=1.0, spin=90.0, extra=None, collider=None, comment="", more=()):
    # Pick-ups show at a third of the restarts; coins, markers and the reward box always.
    always=typ in ("coin","nextGate","startTunner","endTunner","boxBonus")
    info={"type":"ItemInformation","typeItem":TYPES[typ],"percentShow":100 if always else 35,
          "meshShow":name+"/Mesh","speedRotate":spin}
    if extra: info.update(extra)
    col=collider or {"type":"SphereCollider","isTrigger":True,"radius":radius}
    obj={"name":name,"position":[0,y,0],"components":[info,col],"children":[group("Mesh",parts)]+list(more)}
    write("items/"+name,obj,comment)
    MADE[name]=(obj,comment)
MADE={}
def high(name):
    import copy
    obj,comment=copy.deepcopy(MADE[name])
    obj["name"]="High"+name
    info=obj["components"][0]
    info["heightItem"]=True
    info["percentShow"]=100
    info["meshShow"]="High"+name+"/Mesh"
    write("items/High"+name,obj,"Airborne: "+comment[0].lower()+comment[1:]+" Laid by the airborne pools during a flight.")

GOLD="#f5c431"
# Coin: the disc faces the hero; the group spins about the vertical.
item("Coin","coin",[mesh("Disc","cylinder",[0,0,0],[0.9,0.14,0.9],GOLD,rot=[90,0,0],emission=0.35),
                    mesh("Rim","torus",[0,0,0],[0.95,0.95,0.95],"#d49a16",rot=[90,0,0],emission=0.2)],
     y=1.0,radius=0.7,spin=180,comment="A coin: hidden until the hero is 50 ahead, then it pops in and spins.")
item("Key","key",[mesh("Bow","torus",[0,0.45,0],[0.7,0.7,0.7],"#39c6e6",rot=[90,0,0],emission=0.4),
                  mesh("Shaft","box",[0,-0.2,0],[0.16,0.9,0.16],"#39c6e6",emission=0.4),
                  mesh("Bit","box",[0.18,-0.55,0],[0.3,0.14,0.14],"#39c6e6",emission=0.4)],
     comment="A key, the currency of revivals.")
item("Sneakers","sneaker",[mesh("ShoeL","box",[-0.35,0,0.1],[0.5,0.45,1.0],"#e8413a"),
                           mesh("SoleL","box",[-0.35,-0.27,0.1],[0.55,0.12,1.05],"#ffffff"),
                           mesh("ShoeR","box",[0.35,0.15,-0.1],[0.5,0.45,1.0],"#e8413a"),
                           mesh("SoleR","box",[0.35,-0.12,-0.1],[0.55,0.12,1.05],"#ffffff")],
     comment="Power sneakers: higher jumps for a while.")
item("Magnet","magnet",[mesh("Horseshoe","torus",[0,0.15,0],[1.2,1.2,1.5],"#d8282c",emission=0.2),
                        mesh("TipL","box",[-0.5,-0.45,0],[0.35,0.35,0.4],"#dfe3e8"),
                        mesh("TipR","box",[0.5,-0.45,0],[0.35,0.35,0.4],"#dfe3e8")],
     comment="The coin magnet.")
item("Jetpack","jetpack",[mesh("TankL","cylinder",[-0.3,0,0],[0.5,1.1,0.5],"#9aa3ad"),
                          mesh("TankR","cylinder",[0.3,0,0],[0.5,1.1,0.5],"#9aa3ad"),
                          mesh("NoseL","sphere",[-0.3,0.55,0],[0.5,0.5,0.5],"#e8413a"),
                          mesh("NoseR","sphere",[0.3,0.55,0],[0.5,0.5,0.5],"#e8413a"),
                          mesh("Flame","wedge",[0,-0.8,0],[0.8,0.4,0.3],"#ffa424",rot=[180,0,0],emission=0.8)],
     comment="The jetpack: a flight at height 20 over the coin lines of the air.")
item("Trampoline","trampoline",[mesh("Mat","cylinder",[0,0.15,0],[2.6,0.12,2.6],"#2c7be0",emission=0.2),
                                mesh("Frame","torus",[0,0.15,0],[2.7,2.7,2.7],"#f0f0f0"),
                                mesh("Leg","box",[-1.0,-0.2,0],[0.15,0.6,0.15],"#55585e"),
                                mesh("Leg","box",[1.0,-0.2,0],[0.15,0.6,0.15],"#55585e")],
     y=0.4,spin=0,collider={"type":"BoxCollider","isTrigger":True,"size":[2.6,1.2,1.6]},
     comment="A trampoline: it stays in place when the hero bounces off it.")
item("Multiplier","xpoint",[mesh("Bar","box",[0,0,0],[0.25,1.2,0.25],"#a646e0",rot=[0,0,45],emission=0.4),
                            mesh("Bar","box",[0,0,0],[0.25,1.2,0.25],"#a646e0",rot=[0,0,-45],emission=0.4),
                            mesh("Ring","torus",[0,0,0],[1.3,1.3,1.3],"#f5c431",rot=[90,0,0],emission=0.3)],
     comment="The score multiplier: doubles it for a while.")
item("Hoverboard","hoverboard",[mesh("Deck","capsule",[0,0,0],[0.5,0.12,1.6],"#35b46a",rot=[0,0,0]),
                                mesh("Stripe","box",[0,0.07,0],[0.2,0.02,1.8],"#ffffff")],
     comment="A hoverboard for the inventory.")
item("ScoreBooster","scoreBooster",[mesh("Orb","sphere",[0,0,0],[0.8,0.8,0.8],"#ff8a1c",emission=0.3),
                                    mesh("Ring","torus",[0,0,0],[1.2,1.2,1.2],"#ffd35a",rot=[70,0,0])],
     comment="A score booster for the inventory.")
item("HeadStart","headStart",[mesh("Body","cylinder",[0,0,0],[0.5,1.0,0.5],"#f5d43a"),
                              mesh("Nose","sphere",[0,0.5,0],[0.5,0.6,0.5],"#e8413a"),
                              mesh("Fin","wedge",[0,-0.45,0],[1.0,0.4,0.15],"#e8413a")],
     comment="A head start for the inventory.")
item("MysteryBox","mysteryBox",[mesh("Box","box",[0,0,0],[0.9,0.9,0.9],"#6b46e0"),
                                mesh("Ribbon","box",[0,0,0],[0.95,0.95,0.2],"#f5c431"),
                                mesh("Ribbon","box",[0,0,0],[0.2,0.95,0.95],"#f5c431")],
     comment="A mystery box, opened after the run.")
item("Cable","hoverbike",[mesh("Wheel","torus",[0,0.3,0],[0.9,0.9,0.9],"#4a4f57",rot=[0,90,0]),
                          mesh("Hanger","box",[0,-0.2,0],[0.12,0.8,0.12],"#c0c6cc"),
                          mesh("Grip","capsule",[0,-0.6,0],[1.0,0.15,0.15],"#e8413a",rot=[0,0,90])],
     comment="The cable ride: a flight along a line in the air.")
item("Balloon","balloon",[mesh("Envelope","sphere",[0,6.4,0],[2.8,3.2,2.8],"#e84a3a",emission=0.1),
                          mesh("Band","torus",[0,5.6,0],[2.6,2.6,2.6],"#f5c431"),
                          mesh("Rope","box",[-0.5,4.5,0],[0.05,1.6,0.05],"#6b5a45"),
                          mesh("Rope","box",[0.5,4.5,0],[0.05,1.6,0.05],"#6b5a45"),
                          mesh("Basket","box",[0,3.5,0],[1.0,0.5,1.0],"#9a6b3a"),
                          mesh("Tether","box",[0,1.6,0],[0.05,3.2,0.05],"#6b5a45")],
     y=0.5,spin=20,collider={"type":"BoxCollider","isTrigger":True,"size":[2,2.4,1.6],"center":[0,1,0]},
     comment="The hot-air balloon, tethered above the road: its basket hangs where the hero's raised hands reach.")
item("BonusRoadEntry","roadBonus",[mesh("PostL","box",[-2.0,1.6,0],[0.4,3.6,0.4],"#9b3be0",emission=0.5),
                                   mesh("PostR","box",[2.0,1.6,0],[0.4,3.6,0.4],"#9b3be0",emission=0.5),
                                   mesh("Top","box",[0,3.5,0],[4.4,0.5,0.5],"#f5c431",emission=0.6),
                                   mesh("Glow","quad",[0,1.6,0],[3.6,3.2,1],"#d6a8ff",emission=0.9)],
     y=0,spin=0,collider={"type":"BoxCollider","isTrigger":True,"size":[3.6,3.0,1.0],"center":[0,1.5,0]},
     comment="The gate into the bonus road.")
item("BonusBox","boxBonus",[mesh("Chest","box",[0,0,0],[1.6,1.0,1.0],"#b5732c"),
                            mesh("Lid","box",[0,0.6,0],[1.7,0.3,1.1],"#d4902f"),
                            mesh("Lock","box",[0,0.3,-0.55],[0.3,0.35,0.1],"#f5c431",emission=0.6)],
     spin=40,comment="The bonus road's reward box at its end.")
item("Gate","nextGate",[mesh("Arch","torus",[0,2,0],[4,4,1],"#48d0c0",emission=0.5)],y=0,spin=0,
     extra={"pointFllow":"Gate/FollowPoint"},more=[{"name":"FollowPoint","position":[0,6,-8]}],
     collider={"type":"BoxCollider","isTrigger":True,"size":[4,4,1],"center":[0,2,0]},
     comment="A gate the camera looks through for a moment.")
item("TunnelStart","startTunner",[mesh("Sign","box",[4.2,3,0],[0.2,1.2,1.2],"#f0a020",emission=0.4)],y=0,spin=0,
     collider={"type":"BoxCollider","isTrigger":True,"size":[14,4,0.5],"center":[0,2,0]},
     comment="The tunnel's entry marker: no head start may be fired inside.")
item("TunnelEnd","endTunner",[mesh("Sign","box",[4.2,3,0],[0.2,1.2,1.2],"#40c040",emission=0.4)],y=0,spin=0,
     collider={"type":"BoxCollider","isTrigger":True,"size":[14,4,0.5],"center":[0,2,0]},
     comment="The tunnel's exit marker.")

# Daily task items: the item carries no model of its own; at each start it wears a clone of the hub's model, the
# mission's kind (listMissions) or the challenge's next letter (listChallenge), shown only while a task is current.
def task_item(name, typ, spin, comment):
    info={"type":"ItemInformation","typeItem":TYPES[typ],"percentShow":100,"speedRotate":spin}
    obj={"name":name,"position":[0,1.2,0],"components":[info,{"type":"SphereCollider","isTrigger":True,"radius":1.0}]}
    write("items/"+name,obj,comment)
task_item("MissionItem","missions",90,"A mission item: it wears the model of the current mission's kind.")
task_item("Letter","challenge",0,"A challenge letter: it wears the next letter of the current word, facing the hero.")
write("items/MissionRun",{"name":"MissionRun","children":[
        {"name":"Mission%d"%i,"prefab":"items/MissionItem","position":[0,1.2,-2.5+2.5*i]} for i in range(3)]},
      "Three mission items along a lane, 2.5 apart.")

# The models the task items wear, in listMissions order (the mission kinds the service names) and one per letter.
def model(path, parts, comment):
    write(path,group(path.split("/")[-1],parts),comment)
GEM="#39d5d0"
model("items/models/MissionGem",[mesh("Stone","box",[0,0,0],[0.75,0.75,0.3],GEM,rot=[0,0,45],emission=0.4),
                                 mesh("Facet","box",[0,0,-0.03],[0.42,0.42,0.3],"#b8fff8",rot=[0,0,45],emission=0.5)],
      "Mission kind 0: a gem.")
model("items/models/MissionTrophy",[mesh("Cup","cylinder",[0,0.25,0],[0.7,0.6,0.7],GOLD,emission=0.3),
                                    mesh("Rim","torus",[0,0.55,0],[0.75,0.75,0.75],"#d49a16"),
                                    mesh("HandleL","torus",[-0.42,0.3,0],[0.35,0.35,0.35],"#d49a16",rot=[90,0,0]),
                                    mesh("HandleR","torus",[0.42,0.3,0],[0.35,0.35,0.35],"#d49a16",rot=[90,0,0]),
                                    mesh("Stem","cylinder",[0,-0.2,0],[0.15,0.3,0.15],GOLD),
                                    mesh("Base","box",[0,-0.42,0],[0.5,0.14,0.5],"#8a5a1c")],
      "Mission kind 1: a trophy.")
BOLT="#ffd21c"
model("items/models/MissionBolt",[mesh("Upper","box",[-0.1,0.32,0],[0.24,0.62,0.18],BOLT,rot=[0,0,-25],emission=0.6),
                                  mesh("Middle","box",[0,0,0],[0.55,0.16,0.18],BOLT,rot=[0,0,20],emission=0.6),
                                  mesh("Lower","box",[0.1,-0.32,0],[0.24,0.62,0.18],BOLT,rot=[0,0,-25],emission=0.6)],
      "Mission kind 2: a lightning bolt.")
# Block letters on a 5 x 7 grid, each row's runs one bar, in front of a tile that keeps them readable on any ground.
FONT=dict(A=".###. #...# #...# ##### #...# #...# #...#",B="####. #...# #...# ####. #...# #...# ####.",
  C=".#### #.... #.... #.... #.... #.... .####",D="####. #...# #...# #...# #...# #...# ####.",
  E="##### #.... #.... ####. #.... #.... #####",F="##### #.... #.... ####. #.... #.... #....",
  G=".#### #.... #.... #..## #...# #...# .###.",H="#...# #...# #...# ##### #...# #...# #...#",
  I="##### ..#.. ..#.. ..#.. ..#.. ..#.. #####",J="..### ...#. ...#. ...#. ...#. #..#. .##..",
  K="#...# #..#. #.#.. ##... #.#.. #..#. #...#",L="#.... #.... #.... #.... #.... #.... #####",
  M="#...# ##.## #.#.# #.#.# #...# #...# #...#",N="#...# ##..# #.#.# #..## #...# #...# #...#",
  O=".###. #...# #...# #...# #...# #...# .###.",P="####. #...# #...# ####. #.... #.... #....",
  Q=".###. #...# #...# #...# #.#.# #..#. .##.#",R="####. #...# #...# ####. #.#.. #..#. #...#",
  S=".#### #.... #.... .###. ....# ....# ####.",T="##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
  U="#...# #...# #...# #...# #...# #...# .###.",V="#...# #...# #...# #...# #...# .#.#. ..#..",
  W="#...# #...# #...# #.#.# #.#.# ##.## #...#",X="#...# #...# .#.#. ..#.. .#.#. #...# #...#",
  Y="#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",Z="##### ....# ...#. ..#.. .#... #.... #####")
PIXEL=0.2
def letter(value, rows):
    bars=[]
    for r,row in enumerate(rows.split()):
        c=0
        while c<5:
            if row[c]!="#":
                c+=1; continue
            start=c
            while c<5 and row[c]=="#": c+=1
            x=round((start+c)/2*PIXEL-2.5*PIXEL,3); y=round((3-r)*PIXEL,3)
            bars.append(mesh("Bar","box",[x,y,-0.12],[round((c-start)*PIXEL,3),PIXEL,0.2],"#ffffff",emission=0.5))
    tile=mesh("Tile","box",[0,0,0.05],[1.3,1.7,0.12],"#e8602c",emission=0.2)
    model("items/letters/"+value,[tile]+bars,"The challenge letter "+value+".")
for value,rows in FONT.items(): letter(value,rows)

# Coin patterns, placed by the chunks under CoinDisplays.
def pattern(name, points, comment):
    children=[{"name":"Coin%d"%i,"prefab":"items/Coin","position":p} for i,p in enumerate(points)]
    write("items/"+name,{"name":name,"children":children},comment)
pattern("CoinLine",[[0,1.0,-12.5+2.5*i] for i in range(11)],"Eleven coins along a lane, 2.5 apart.")
pattern("CoinRun",[[0,1.0,-5+2.5*i] for i in range(5)],"Five coins along a lane.")
pattern("CoinArc",[[0,round(1.0+4.0*(1-((i-4)/4.0)**2),2),-8+2.0*i] for i in range(9)],
        "Nine coins in an arc over a jump, highest (5) in the middle.")
pattern("CoinRoof",[[0,5.5,-12+3.0*i] for i in range(9)],"Nine coins along a train roof (4.5 high).")

# Bursts: pop-in (plain emitters) and collection (with their sound).
def emitter(color,burst,speed,life,size,gravity=0):
    return {"type":"ParticleEmitter","rate":0,"burst":burst,"lifetime":life,"speed":speed,"spread":80,"size":size,
            "startColor":color,"endColor":"#ffffff00","gravity":gravity,"looping":False,"playOnAwake":False,
            "maxParticles":max(16,burst)}
def burst(name,color,n,sound=None,**kw):
    kw["burst"]=n
    comps=[emitter(color,**kw)]
    if sound is not None: comps.append({"type":"PlayParticle","audioPlay":sound})
    return {"name":name,"active":False,"components":comps}

# Worn models with their places on body 001, attached by bone name.
def worn(name, parts, bone, point, angle=[0,0,0], scale=[1,1,1], magnet=None):
    comps=[{"type":"ItemAddHero","setupItem":[{"codeBody":"N01","nameBoneAdd":bone,"localPoint":point,
                                               "localAngle":angle,"localScale":scale}]}]
    if magnet is not None: comps.append(magnet)
    return {"name":name,"active":False,"components":comps,"children":parts}
def magnetc(kind, radius):
    return {"type":"MagnetController","typeMagnet":kind,"radiusMagnet":radius,"speedMove":0.6,"radiusEnd":0.6}
shoeL=worn("WornShoeLeft",[mesh("Shoe","box",[0,0,0],[0.42,0.32,0.75],"#e8413a",emission=0.2),
                           mesh("Wing","wedge",[-0.25,0.1,-0.1],[0.1,0.3,0.4],"#ffffff")],"FootL",[0,-0.02,0.1],
           magnet=magnetc(1,8))
shoeR=worn("WornShoeRight",[mesh("Shoe","box",[0,0,0],[0.42,0.32,0.75],"#e8413a",emission=0.2),
                            mesh("Wing","wedge",[0.25,0.1,-0.1],[0.1,0.3,0.4],"#ffffff")],"FootR",[0,-0.02,0.1])
magnetw=worn("WornMagnet",[mesh("Horseshoe","torus",[0,0,0],[0.6,0.6,0.7],"#d8282c",emission=0.3),
                           mesh("TipL","box",[-0.25,-0.25,0],[0.18,0.18,0.2],"#dfe3e8"),
                           mesh("TipR","box",[0.25,-0.25,0],[0.18,0.18,0.2],"#dfe3e8")],"HandR",[0,0.1,0.1],
             magnet=magnetc(0,10))
rocket=worn("WornRocket",[mesh("TankL","cylinder",[-0.22,0,0],[0.34,0.9,0.34],"#9aa3ad"),
                          mesh("TankR","cylinder",[0.22,0,0],[0.34,0.9,0.34],"#9aa3ad"),
                          mesh("NoseL","sphere",[-0.22,0.45,0],[0.34,0.34,0.34],"#e8413a"),
                          mesh("NoseR","sphere",[0.22,0.45,0],[0.34,0.34,0.34],"#e8413a"),
                          mesh("Flame","wedge",[0,-0.75,0],[0.7,0.6,0.25],"#ffa424",rot=[180,0,0],emission=0.9)],
            "Spine",[0,0.45,-0.45])
cable=worn("WornCable",[mesh("Wheel","torus",[0,0.9,0],[0.6,0.6,0.6],"#4a4f57",rot=[0,90,0]),
                        mesh("Hanger","box",[0,0.45,0],[0.08,0.9,0.08],"#c0c6cc"),
                        mesh("Grip","capsule",[0,0,0],[0.7,0.12,0.12],"#e8413a",rot=[0,0,90])],"HandR",[-0.28,0.05,0])
fly={"name":"SpeedFly","active":False,"position":[0,1.5,6],"components":[
      {"type":"ParticleEmitter","rate":60,"burst":0,"lifetime":0.35,"speed":40,"spread":25,"size":0.12,
       "startColor":"#ffffffcc","endColor":"#ffffff00","gravity":0,"looping":True,"playOnAwake":False,"maxParticles":48}],
     "rotation":[0,180,0]}

# Airborne pools: 40 coins and two of each flying-line pick-up, hidden until a flight lays them.
for kind in ["Coin","Magnet","Multiplier","Sneakers","Jetpack","Cable","Key","ScoreBooster","HeadStart"]: high(kind)
coins=[{"name":"HighCoin%d"%i,"prefab":"items/HighCoin","active":False} for i in range(40)]
highs=[]
for kind in ["Magnet","Multiplier","Sneakers","Jetpack","Cable","Key","ScoreBooster","HeadStart"]:
    for i in range(2):
        highs.append({"name":"High%s%d"%(kind,i),"prefab":"items/High"+kind,"active":False})
pops=[burst("PopIn%d"%i,"#fff3a0",8,speed=3,life=0.35,size=0.16) for i in range(6)]
eatc=[burst("EatCoin%d"%i,"#ffd84a",10,sound="Coin",speed=4,life=0.4,size=0.14,gravity=4) for i in range(6)]
eati=[burst("EatItem%d"%i,"#9ee8ff",24,sound="audioSurprise",speed=6,life=0.6,size=0.22) for i in range(3)]
pool={"name":"PoolOthers","components":[
        {"type":"HighItemsController","heighItems":21.5,
         "listCoins":["PoolOthers/HighCoins/"+c["name"] for c in coins],
         "listItems":["PoolOthers/HighItems/"+c["name"] for c in highs],
         "listParCoins":["PoolOthers/Bursts/"+c["name"] for c in pops],
         "listParEatCoins":["PoolOthers/Bursts/"+c["name"] for c in eatc],
         "listParEatItems":["PoolOthers/Bursts/"+c["name"] for c in eati]},
        {"type":"PowerUpReferences","itemShoeLeft":"PoolOthers/Worn/WornShoeLeft",
         "itemShoeRight":"PoolOthers/Worn/WornShoeRight","itemMagnet":"PoolOthers/Worn/WornMagnet",
         "itemRocket":"PoolOthers/Worn/WornRocket","itemCable":"PoolOthers/Worn/WornCable",
         "parSpeedFly":"PoolOthers/SpeedFly",
         "listIconItem":["IconHoverboard","IconSneakers","IconMagnet","IconJetpack","IconMultiplier","IconCable"]}],
      "children":[group("HighCoins",coins),group("HighItems",highs),group("Bursts",pops+eatc+eati),
                  group("Worn",[shoeL,shoeR,magnetw,rocket,cable]),fly]}
write("items/PoolOthers",pool,["The pools that outlive a scene: airborne coins and pick-ups laid during flights, the pop-in",
      "and collection bursts, the worn power-up models with their places on each body, the flight's speed streaks."])

