-- The game's world request, as its polls send it.
local token = os.getenv("BRIMVALE_DEV_TOKEN") or "BRIMV-000000001"
wrk.method = "POST"
wrk.path = "/projects/toviks-server/execute.php"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"action":"getWorld","developerToken":"' .. token .. '"}'
