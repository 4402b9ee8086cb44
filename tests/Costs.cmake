# Read by ctest after the test list: gives the tests known to run long a cost, so that they start first. Without it a
# fresh build, which has no times of its own yet, runs the tests in the order of their files, and a long one drawn
# last would keep one core busy after the others have finished. Later runs also use the times that ctest measured,
# but a cost set here takes precedence, so keep these near what the sanitize build takes.

# Pairs of a pattern and seconds; a test takes the first pattern that it matches.
set(casino_test_costs
    "^MachineTest\\.EveryMachineReturnsASaneShareOfItsBets$" 60
    "^OwnPicturesTest\\.EveryMachineShowsOnlyItsOwnPictures$" 60
    "^TemplateContentTest\\.EveryMachineRecordBuildsEachOfItsScenes$" 28
    "^LongPlayTest\\." 23
    "^MachineTest\\.APlainMachineReturnsMostOfItsBetsOverAMillionSpins$" 19
    "LongMachinePlayTest\\." 18
    "^Whole/FaultInjectionTest\\." 17
    "^MachinePaysTest\\.AWorldGoesWithoutWaitingForTheMachineBeingPriced$" 8
    "^(MachineTest|TemplateContentTest)\\." 5
    "(PlayTest|VisitTest)\\." 5
    "EveryMachineTest\\.(EachOfItsBonuses|EachOfItsForcedKeys|AVisitShows)" 4
    "EveryMachineTest\\." 2
)

set(uncosted ${casino-tests_TESTS})
while(casino_test_costs)
    list(POP_FRONT casino_test_costs pattern cost)
    set(matching ${uncosted})
    list(FILTER matching INCLUDE REGEX "${pattern}")
    list(FILTER uncosted EXCLUDE REGEX "${pattern}")
    if(matching)
        set_tests_properties(${matching} PROPERTIES COST ${cost})
    endif()
endwhile()
