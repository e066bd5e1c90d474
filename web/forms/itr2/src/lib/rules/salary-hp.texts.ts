export * from 'orvane-shared/lib/schedules/heads/salary-hp-texts';
