-- Record uploads of BENCH_ACCOUNTS accounts named Bench1, Bench2, ... (password "password"),
-- each a record of the 188 keys the game saves. Every thread takes its turn through the
-- accounts from its own starting point.
local token = os.getenv("BRIMVALE_DEV_TOKEN") or "BRIMV-000000001"
local accounts = tonumber(os.getenv("BENCH_ACCOUNTS") or "128")
local playerToken = "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8"

local function record()
  local parts = {}
  local slots = {"Helmet", "Chest", "Legs", "Gloves", "Boots", "Cape", "Ring", "Necklace",
                 "Sword", "Shield"}
  for _, slot in ipairs(slots) do parts[#parts + 1] = '"' .. slot .. '":16777216' end
  local titles = {}
  for i = 0, 55 do titles[#titles + 1] = '"Title' .. i .. '":' .. (i % 2) end
  parts[#parts + 1] = '"Titles":{' .. table.concat(titles, ",") .. '}'
  parts[#parts + 1] = '"FavPets":["Corgi","Wolf","","Owl"]'
  parts[#parts + 1] = '"Username":"Tester","ActiveMount":"Omen","Gold":123456789012.0'
  parts[#parts + 1] = '"Multiplier":1.75,"SaveCounter":1'
  for i = 18, 187 do parts[#parts + 1] = '"Field' .. i .. '":' .. (i * 1000003) end
  return "{" .. table.concat(parts, ",") .. "}"
end

local body = record()
local threads = {}
local next_thread = 0

function setup(thread)
  thread:set("first", next_thread)
  next_thread = next_thread + 1
  table.insert(threads, thread)
end

local turn = 0
function request()
  turn = turn + 1
  local name = "Bench" .. ((first * 37 + turn) % accounts + 1)
  return wrk.format("POST", "/projects/toviks-server/execute.php",
    {["Content-Type"] = "application/json"},
    '{"action":"updatePlayerRecords","developerToken":"' .. token .. '","playerName":"' ..
    name .. '","playerToken":"' .. playerToken .. '","primaryRecord":' .. body ..
    ',"secondaryRecord":null,"tertiaryRecord":null}')
end

-- Answers that are not a stored save, so a refusal cannot pass for speed.
function response(status, headers, body)
  if not string.find(body, '"success":true', 1, true) then
    failures = (failures or 0) + 1
  end
end

function done(summary, latency, requests)
  local refused = 0
  for _, thread in ipairs(threads) do refused = refused + (thread:get("failures") or 0) end
  io.stderr:write("refused: " .. refused .. " of " .. summary.requests .. "\n")
end
