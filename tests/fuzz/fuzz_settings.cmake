# A settings file is short; a little more than the limit shows that the rest is ignored.
set(fuzz_args -max_len=4200 -max_total_time=30)
