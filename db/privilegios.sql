-- Privileges of a plant database that only the cluster's superuser can change; its set-up applies
-- them to every plant database (they are kept in the database, so copies made from it keep them).
-- No session of the plant signals another. Every login may otherwise cancel or end its own other
-- sessions (another station of the same login), and a label layout's query could do it after
-- resetting its role to the session's login.
revoke execute on function pg_catalog.pg_terminate_backend(integer, bigint) from public;
revoke execute on function pg_catalog.pg_cancel_backend(integer) from public;
