#!/usr/bin/python3
"""A TCP relay that counts the bytes each way, so that two CalDAV clients are measured alike.

count_proxy.py LISTEN_PORT TARGET_PORT COUNTS_FILE
After every chunk COUNTS_FILE holds "sent received": what the clients sent, what they got.
"""
import asyncio
import sys

listen_port, target_port, counts_file = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
counts = [0, 0]


def save():
    with open(counts_file, "w") as f:
        f.write("%d %d\n" % (counts[0], counts[1]))


async def pipe(reader, writer, index):
    try:
        while True:
            data = await reader.read(65536)
            if not data:
                break
            counts[index] += len(data)
            save()
            writer.write(data)
            await writer.drain()
    finally:
        writer.close()


async def serve(client_reader, client_writer):
    server_reader, server_writer = await asyncio.open_connection("127.0.0.1", target_port)
    await asyncio.gather(pipe(client_reader, server_writer, 0), pipe(server_reader, client_writer, 1))


async def main():
    server = await asyncio.start_server(serve, "127.0.0.1", listen_port)
    save()  # listening now: the bench waits for the file
    async with server:
        await server.serve_forever()


asyncio.run(main())
